/*
 * Exercises a growable byte buffer with one position shared by reads and writes: a write
 * overwrites what lies under the position and grows the buffer past its end, and a read returns
 * the count it could deliver, 0 at the end.
 */
#include "platform/system/memory_stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string TextOf(const platform::MemoryStream& stream) {
  return std::string(stream.Bytes().begin(), stream.Bytes().end());
}

TEST(MemoryStream, WritesGrowReadsFollowThePosition) {
  platform::MemoryStream stream;
  stream.Write("hello", 5);
  stream.Seek(1);
  stream.Write("ipp", 3);
  EXPECT_EQ(TextOf(stream), "hippo");
  stream.Seek(stream.Size());
  stream.Write("potamus", 7);
  EXPECT_EQ(TextOf(stream), "hippopotamus");
  EXPECT_EQ(stream.Position(), 12u);

  char read[8] = {};
  stream.Seek(9);
  EXPECT_EQ(stream.Read(read, sizeof read), 3u);
  EXPECT_STREQ(read, "mus");
  EXPECT_EQ(stream.Read(read, sizeof read), 0u);
}

TEST(MemoryStream, AGapLeftBySeekingPastTheEndReadsAsZeros) {
  platform::MemoryStream stream;
  stream.Write("ab", 2);
  stream.Seek(5);
  stream.Write("c", 1);
  // The length is spelled out because the literal's zero bytes would otherwise end the string
  // after "ab".
  EXPECT_EQ(TextOf(stream), std::string("ab\0\0\0c", 6));
}

TEST(MemoryStream, ExtendHandsOutTheNewEndAndMovesThere) {
  platform::MemoryStream stream;
  stream.Write("head", 4);
  stream.Seek(1);
  const auto room = stream.Extend(3);
  ASSERT_EQ(room.size(), 3u);
  std::memcpy(room.data(), "xyz", 3);
  // Room starts at the old size 4, not at position 1, so the position becomes 4 + 3 = 7.
  EXPECT_EQ(stream.Position(), 7u);
  stream.Write("!", 1);
  EXPECT_EQ(TextOf(stream), "headxyz!");

  stream.Clear();
  EXPECT_EQ(stream.Size(), 0u);
  EXPECT_EQ(stream.Position(), 0u);
  EXPECT_TRUE(stream.Remaining().empty());
}

}  // namespace
