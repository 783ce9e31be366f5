/*
 * Makes the chosen parts of the content set in memory, then writes them into one output folder.
 * Generate queues closures in two rounds: the first does whatever stands alone, the second cuts
 * the fires, title and panels out of the menu background that the first round painted. The
 * closures fill variables and slots owned by Generate, which are sized before the jobs start and
 * outlive them. Writing follows on the calling thread in a fixed order, so thread timing does not
 * reach the output. Contact sheets are drawn from the same entries that went into the archives.
 */
#include "generate.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "archive/archive_writer.h"
#include "audio/music.h"
#include "audio/sound_effects.h"
#include "content.h"
#include "films/films.h"
#include "formats/bmp_writer.h"
#include "job_pool.h"
#include "levels/level_builder.h"
#include "levels/level_design.h"
#include "menu_art/cursor.h"
#include "menu_art/menu_pictures.h"
#include "menu_art/scroll_pictures.h"
#include "output_folder.h"
#include "sheets/contact_sheet.h"
#include "sheets/preview.h"
#include "sheets/thing_sheet.h"
#include "state/game_files.h"

namespace mkdemo {

namespace {

// The writer gets a path and not the folder object, so the .dzi and .dzd files are claimed in the
// folder by hand once Finish has returned. The base is the name up to its last dot; a name without
// a dot is used whole.
void WriteArchive(OutputFolder& folder, const std::string& name, const std::vector<ArchiveEntry>& entries) {
  const std::string base = name.substr(0, name.rfind('.'));
  // Whatever standard exception the writer raises is thrown again with the .dzi path in front,
  // which gives Generate's callers the file name they are promised.
  try {
    archive::ArchiveWriter writer(folder.PathOf(name).string());
    for (const ArchiveEntry& e : entries) writer.Add(e.name, e.bytes);
    writer.Finish();
  } catch (const std::exception& e) {
    throw std::runtime_error(folder.PathOf(base + ".dzi").string() + ": " + e.what());
  }
  folder.Claim(base + ".dzi");
  folder.Claim(base + ".dzd");
}

// Scans for an exact name and returns the first match. The pointer leads into the vector, so it
// holds only while the vector is left unchanged. A missing name throws, so callers need no null
// check.
const ArchiveEntry* Find(const std::vector<ArchiveEntry>& entries, const std::string& name) {
  for (const ArchiveEntry& e : entries)
    if (e.name == name) return &e;
  throw std::logic_error("no entry " + name);
}

void WriteMenuSheets(const std::filesystem::path& dir, const std::vector<ArchiveEntry>& menu) {
  std::vector<const ArchiveEntry*> overview = {Find(menu, "menuBack.bmp"), Find(menu, "men\\menMask.bmp")};
  WriteContactSheet(dir / "menu.png", overview, 2, 1024);
  std::vector<const ArchiveEntry*> frames;
  for (int n = 0; n < 16; n += 3) frames.push_back(Find(menu, "men\\" + std::to_string(n) + ".bmp"));
  frames.push_back(Find(menu, "men\\15.bmp"));
  WriteContactSheet(dir / "menu-title.png", frames, 7, 244);
  frames.clear();
  for (const char* folder : {"Loader", "saves"})
    for (int n : {0, 3, 6, 9, 12, 15})
      frames.push_back(Find(menu, std::string(folder) + "\\" + std::to_string(n) + ".bmp"));
  frames.push_back(Find(menu, "svitok.bmp"));
  WriteContactSheet(dir / "menu-panels.png", frames, 7, 250);
  frames.clear();
  // k runs 1, 5, 9 up to 45, which is twelve frames from each of the four fires and fits the 12
  // passed to the sheet below.
  for (int fire = 1; fire <= 4; ++fire)
    for (int k = 1; k <= 45; k += 4)
      frames.push_back(Find(menu, "fire" + std::to_string(fire) + "\\" + std::to_string(k) + ".bmp"));
  WriteContactSheet(dir / "menu-fires.png", frames, 12, 96);
  frames.clear();
  for (int n : {0, 1, 4, 8, 12, 14, 15}) frames.push_back(Find(menu, "svitok\\" + std::to_string(n) + ".bmp"));
  frames.push_back(Find(menu, "svitok\\mask.bmp"));
  WriteContactSheet(dir / "scroll.png", frames, 2, 618);
}

// Needs the entries of all fifteen levels, since Find throws on the first one missing; Generate
// checks this before the call.
void WriteLevelSheets(const std::filesystem::path& dir, const std::vector<ArchiveEntry>& data) {
  std::vector<const ArchiveEntry*> scenes, masks, frames;
  for (int n = 1; n <= 15; ++n) {
    std::string prefix = "lvl" + std::to_string(n) + "\\";
    scenes.push_back(Find(data, prefix + "BG.bmp"));
    masks.push_back(Find(data, prefix + "mask.bmp"));
    // Picks levels 1, 6 and 11. Each gives 3 folders of 6 frames, so the sheet holds 54 pictures.
    if (n % 5 == 1)
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k <= 5; ++k)
          frames.push_back(Find(data, prefix + std::to_string(i) + "\\" + std::to_string(k) + ".bmp"));
  }
  WriteContactSheet(dir / "levels.png", scenes, 3, 512);
  WriteContactSheet(dir / "level-masks.png", masks, 5, 300);
  WriteContactSheet(dir / "level-frames.png", frames, 12, 110);
  for (int n : {1, 8, 14}) {
    std::string prefix = "lvl" + std::to_string(n) + "\\";
    WriteContactSheet(dir / ("level" + std::to_string(n) + ".png"), {Find(data, prefix + "BG.bmp")}, 1, 1024);
  }
}

using Jobs = std::vector<std::function<void()>>;

// The menu archive's pieces; the fires, the title and the panels are cut from the
// background, so they come in a second round of jobs.
struct MenuParts {
  // Empty until the first round has run; the second-round jobs and MenuEntries dereference it
  // without a check.
  std::optional<Canvas> background;
  std::vector<std::uint8_t> mask;
  // Given its four elements at once, because four jobs may fill them at the same time and none may
  // resize the outer vector.
  std::vector<std::vector<ArchiveEntry>> fires = std::vector<std::vector<ArchiveEntry>>(4);
  std::vector<ArchiveEntry> title, panels, scroll;
};

// The closures refer to the caller's MenuParts, which must stay in place until both rounds are
// over. The fire number is copied instead, as the loop variable is gone when the job runs.
void AddMenuJobs(MenuParts& menu, Jobs& first, Jobs& second) {
  first.push_back([&] { menu.background = PaintMenuBackground(); });
  first.push_back([&] { menu.mask = MenuMaskBmp(); });
  first.push_back([&] { menu.scroll = ScrollEntries(); });
  for (int f = 0; f < 4; ++f) second.push_back([&, f] { menu.fires[f] = FireFrames(*menu.background, f); });
  second.push_back([&] { menu.title = TitleFrames(*menu.background); });
  second.push_back([&] { menu.panels = PanelFrames(*menu.background); });
}

// The entries in the order the menu loads them.
std::vector<ArchiveEntry> MenuEntries(MenuParts& parts) {
  // Entries are moved out, so the parts can be turned into a menu only once.
  std::vector<ArchiveEntry> menu;
  for (auto& f : parts.fires)
    for (auto& e : f) menu.push_back(std::move(e));
  menu.push_back({"men\\menMask.bmp", std::move(parts.mask)});
  // The panels hold two runs of sixteen and one last entry. Turn 3, for example, takes panels 3
  // and 19 and title 3; panel 32 follows the background.
  for (int n = 0; n < 16; ++n) {
    menu.push_back(std::move(parts.panels[n]));
    menu.push_back(std::move(parts.panels[16 + n]));
    menu.push_back(std::move(parts.title[n]));
  }
  menu.push_back({"menuBack.bmp", EncodeBmp24(*parts.background)});
  menu.push_back(std::move(parts.panels[32]));
  for (auto& e : parts.scroll) menu.push_back(std::move(e));
  return menu;
}

// The stills stay empty unless contact sheets were asked for, since the film makers otherwise get
// a null pointer in place of the list.
struct FilmParts {
  LooseFile opening, closing;
  std::vector<Canvas> opening_stills, closing_stills;
};

// The slowest jobs go first, so the threads finish together.
void AddFilmJobs(FilmParts& films, bool stills, Jobs& first) {
  // Both inserts go to the very front, so the closing film ends up first and the opening film
  // second, ahead of jobs queued before.
  first.insert(first.begin(),
               [&, stills] { films.opening = MakeOpeningFilm(stills ? &films.opening_stills : nullptr); });
  first.insert(first.begin(),
               [&, stills] { films.closing = MakeClosingFilm(stills ? &films.closing_stills : nullptr); });
}

void WriteFilms(OutputFolder& folder, const FilmParts& films, const std::optional<std::filesystem::path>& sheets) {
  folder.Write(films.opening.relative, films.opening.bytes);
  folder.Write(films.closing.relative, films.closing.bytes);
  if (!sheets) return;
  std::vector<ArchiveEntry> stills;
  for (auto* list : {&films.opening_stills, &films.closing_stills})
    for (const Canvas& c : *list) stills.push_back({"film still " + std::to_string(stills.size() + 1), EncodeBmp24(c)});
  std::vector<const ArchiveEntry*> pointers;
  // Pointers are taken only when the list is complete; a push_back could move the entries and
  // leave earlier pointers dangling.
  for (const ArchiveEntry& e : stills) pointers.push_back(&e);
  WriteContactSheet(*sheets / "films.png", pointers, 4, 400);
}

// The music, the object sounds and the level jingles, each into its slot of `sounds`.
void AddSoundJobs(std::vector<LooseFile>& sounds, Jobs& first) {
  std::vector<std::string> music = MusicNames(), effects = ObjectSoundNames();
  // The size is settled before any job runs, with 15 slots for the jingles. A later resize could
  // move the slots away from under running jobs.
  sounds.resize(music.size() + effects.size() + 15);
  std::size_t slot = 0;
  // The closure copies the present slot number, and only then does the comma's right side raise
  // it.
  for (const std::string& name : music) first.push_back([&, name, slot] { sounds[slot] = MakeMusic(name); }), ++slot;
  for (const std::string& name : effects)
    first.push_back([&, name, slot] { sounds[slot] = MakeObjectSound(name); }), ++slot;
  for (int level = 1; level <= 15; ++level)
    first.push_back([&, level, slot] { sounds[slot] = MakeLevelJingle(level); }), ++slot;
}

}  // namespace

void Generate(const Options& options) {
  OutputFolder folder(options.folder, options.force);
  // hardware_concurrency may return 0 when it cannot tell, which the clamp turns into 1; 16
  // becomes 4. A number given in the options is not capped.
  unsigned threads = options.threads ? options.threads : std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  auto want = [&](const char* part) { return options.parts.count(part) > 0; };

  Jobs first, second;
  std::vector<std::uint8_t> cursor;
  if (want("cursor")) first.push_back([&] { cursor = MakeHandCursor(); });
  // Declared outside the condition, because queued closures refer to it until the second round
  // ends.
  MenuParts menu_parts;
  if (want("menu")) AddMenuJobs(menu_parts, first, second);
  FilmParts films;
  if (want("films")) AddFilmJobs(films, options.sheets.has_value(), first);
  std::vector<LooseFile> sounds;
  if (want("sound")) AddSoundJobs(sounds, first);
  // Level n goes into slot n - 1, so n must lie between 1 and 15. Levels not chosen leave their
  // slots empty.
  std::vector<std::vector<ArchiveEntry>> levels(15);
  if (want("levels"))
    for (int n : options.levels)
      first.push_back([&, n] { levels[std::size_t(n - 1)] = BuildLevel(PlanLevel(n)).entries; });

  // Returns only when the whole round is done, so the background is there for the second round. A
  // failed job throws here, before the second round and the writes below.
  RunJobs(std::move(first), threads);
  RunJobs(std::move(second), threads);

  if (want("cursor")) folder.Write(state::kHandCursorName, cursor);
  for (const LooseFile& f : sounds) folder.Write(f.relative, f.bytes);
  if (want("films")) WriteFilms(folder, films, options.sheets);
  std::vector<ArchiveEntry> menu;  // kept for the previews
  if (want("menu")) {
    menu = MenuEntries(menu_parts);
    WriteArchive(folder, state::kMenuArchiveName, menu);
    if (options.sheets) WriteMenuSheets(*options.sheets, menu);
  }
  if (want("levels")) {
    std::vector<ArchiveEntry> data;
    // Walking the slots puts the entries in level order, whichever thread finished first.
    for (auto& level : levels)
      for (auto& e : level) data.push_back(std::move(e));
    WriteArchive(folder, state::kLevelArchiveName, data);
    if (options.sheets && options.levels.size() == 15) {
      WriteLevelSheets(*options.sheets, data);
      WriteThingSheet(*options.sheets / "things.png");
      if (!menu.empty()) WritePreviews(*options.sheets, menu, data);
    }
  }
  // Comes after the last write and claim; an exception on the way skips it.
  folder.Finish();
}

}  // namespace mkdemo
