#include <algorithm>

#include "app/game_state.h"
#include "archive/DZUnit.h"
#include "game/main.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "platform/string_list.h"
#include "platform/text_encoding.h"
#include "sound/soundUn.h"

namespace game {
namespace {

void LoadPicture(platform::Picture& picture, archive::TDZFile& archive, const std::string& entry) {
  auto stream = archive.Extract(entry);
  picture.LoadFromStream(*stream);
}

}  // namespace

void TForm1::LoadLocac() {
  ScrollFrame = 0;
  AnimObject = 0;
  AnimFrame = 0;
  // Nothing of the previous level's find may run on into this one.
  AnimaTimer.SetEnabled(false);
  slovo.SetEnabled(false);
  // Level 16 means the game is over; below 1 can only come from a slot edited by hand.
  if (app::CurrentLevel >= 16 || app::CurrentLevel < 1) return;
  ScrollDir = 1;

  const std::string level = "lvl" + std::to_string(app::CurrentLevel);
  std::vector<std::string> lines;
  {
    auto stream = app::LevelArchive->Extract(level + "\\config.txt");
    lines = platform::LoadLines(*stream);
  }
  sound::PlayMusic(app::ProgramDir + "\\sound\\" + LevelMusic[app::CurrentLevel - 1]);
  // The table holds 36 objects; further lines are not objects.
  ObjectCount = static_cast<std::int32_t>(std::min<std::size_t>(lines.size(), app::kMaxObjects));
  LoadPicture(SceneBackground, *app::LevelArchive, level + "\\BG.bmp");
  LoadPicture(SceneMask, *app::LevelArchive, level + "\\mask.bmp");
  LoadPicture(ScrollMask, *app::MenuArchive, "svitok\\mask.bmp");
  SceneBackground.Draw(BackBuffer, 0, 0);

  for (std::int32_t i = 0; i < ObjectCount; ++i) {
    try {
      LevelObjects[i] = ParseObjectLine(lines[i]);
    } catch (platform::EConvertError& e) {
      // A broken line ends the table there: the level plays with the objects before it.
      ObjectCount = i;
      e.SetFileName(platform::Cp1251ToUtf8(level + "\\config.txt, line " + std::to_string(i + 1) + " (" +
                                           app::ContentRoot + "data1.dbi)"));
      App().ReportException(e);
      break;
    }
    if (app::RestorePending) LevelObjects[i].Found = app::RestoredFound[i];
  }
  app::RestorePending = false;

  Canvas().CopyRect(platform::Rect{0, 0, 1024, 768}, BackBuffer, platform::Rect{0, 0, 1024, 768});
  DrawSvitok(true);
}

}  // namespace game
