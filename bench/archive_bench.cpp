// Extracting an entry against reading the same bytes plainly, and the lookup of the last entry.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "archive/archive_reader.h"
#include "archive/archive_writer.h"

namespace {

namespace fs = std::filesystem;

// Writes two scratch archives, then times three reads of them. The first benchmark to ask for the
// archives builds both, before its timed loop starts, and later ones share them. Large-entry
// extraction and the plain stream read report bytes processed over the same size, so their
// throughputs compare directly. The lookup benchmark extracts a 64-byte entry, which leaves
// finding the name as the main cost.
constexpr std::size_t kLargeEntrySize = 2400 * 1024;
constexpr int kLookupEntryCount = 5000;

// Two archives written once for the whole run and removed at its end: one with a 2.4 MB
// entry between smaller ones, one with 5,000 small entries.
class BenchArchives {
 public:
  BenchArchives() {
    // The process id keeps two runs at the same time from writing and deleting each other's files.
    dir_ = fs::temp_directory_path() / ("korvelna-archive-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir_);

    archive::ArchiveWriter large((dir_ / "large.dbi").string());
    std::vector<std::uint8_t> before(100000, 1), after(50000, 2), entry(kLargeEntrySize);
    for (std::size_t i = 0; i < entry.size(); ++i) entry[i] = static_cast<std::uint8_t>(i * 13);
    large.Add("before.bmp", before);
    large.Add("lvl1\\BG.bmp", entry);
    large.Add("after.bmp", after);
    large.Finish();
    // Holds only while the large entry is added second and the data file stores entries unchanged,
    // end to end from byte 0: it then starts at 100,000.
    large_entry_offset_ = before.size();

    archive::ArchiveWriter many((dir_ / "many.dbi").string());
    const std::uint8_t frame[64] = {};
    for (int i = 0; i < kLookupEntryCount; ++i) {
      many.Add("lvl" + std::to_string(i % 15 + 1) + "\\object" + std::to_string(i) + ".bmp", frame);
    }
    many.Finish();
    // Must follow the naming in the loop above, but in capitals, so the lookup has to ignore case.
    // For i = 4999, 4999 % 15 + 1 is 5, giving LVL5\OBJECT4999.BMP.
    last_name_ = "LVL" + std::to_string((kLookupEntryCount - 1) % 15 + 1) + "\\OBJECT" +
                 std::to_string(kLookupEntryCount - 1) + ".BMP";
  }
  ~BenchArchives() { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::size_t large_entry_offset() const { return large_entry_offset_; }
  const std::string& last_name() const { return last_name_; }

 private:
  fs::path dir_;
  std::size_t large_entry_offset_ = 0;
  std::string last_name_;
};

const BenchArchives& Archives() {
  static const BenchArchives archives;
  return archives;
}

void BM_ExtractLargeEntry(benchmark::State& state) {
  archive::TDZFile archive;
  archive.Open(Archives().Path("large.dbi"));
  for (auto _ : state) {
    auto stream = archive.Extract("LVL1\\bg.BMP");
    benchmark::DoNotOptimize(stream->Bytes().data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kLargeEntrySize));
}
BENCHMARK(BM_ExtractLargeEntry);

// The yardstick: the same bytes from the same open file with an ordinary buffered stream.
void BM_PlainBufferedRead(benchmark::State& state) {
  std::ifstream file(Archives().Path("large.dzd"), std::ios::binary);
  for (auto _ : state) {
    // Allocated inside the loop, so each round pays for a fresh buffer as well as the read.
    std::vector<std::uint8_t> bytes(kLargeEntrySize);
    // Each read leaves the position after the entry, so every round must seek back.
    file.seekg(static_cast<std::streamoff>(Archives().large_entry_offset()));
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kLargeEntrySize));
}
BENCHMARK(BM_PlainBufferedRead);

void BM_LookupLastOf5000(benchmark::State& state) {
  archive::TDZFile archive;
  archive.Open(Archives().Path("many.dbi"));
  for (auto _ : state) {
    auto stream = archive.Extract(Archives().last_name());
    benchmark::DoNotOptimize(stream->Bytes().data());
  }
}
BENCHMARK(BM_LookupLastOf5000);

}  // namespace
