// The film decoder refuses a film whose picture is larger than the game decodes before it
// gives the picture any memory, and opens the same film with its real size.
#include "platform/sdl/film_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/media/mci_commands.h"
#include "support/game_fixture.h"
#include "support/media_files.h"

namespace {

TEST(FilmDecoderLimits, APictureSizeBeyondTheLargestSideIsRefusedAndTheRealOneOpens) {
  fixture::TempDir dir;
  fixture::FilmSpec shape;
  shape.width = 64;
  shape.height = 48;
  shape.frames = 2;
  const auto film = fixture::EncodeFilm(shape);
  dir.WriteFile("real.avi", film);
  dir.WriteFile("huge.avi", fixture::WithClaimedPictureSize(film, 60000, 60000));
  dir.WriteFile("wide.avi", fixture::WithClaimedPictureSize(film, 16385, 48));
  dir.WriteFile("tall.avi", fixture::WithClaimedPictureSize(film, 64, 16385));

  std::uint32_t error = 0;
  const auto real = platform::FilmDecoder::Open(dir.Path() + "/real.avi", error);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(real->PictureSize().width, 64);
  EXPECT_EQ(real->PictureSize().height, 48);

  for (const char* name : {"huge.avi", "wide.avi", "tall.avi"}) {
    SCOPED_TRACE(name);
    error = 0;
    EXPECT_EQ(platform::FilmDecoder::Open(dir.Path() + "/" + name, error), nullptr);
    EXPECT_EQ(error, platform::mci::MCIERR_INVALID_FILE);
  }
}

}  // namespace
