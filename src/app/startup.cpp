#include "app/startup.h"

#include "app/display_mode.h"
#include "app/game_state.h"
#include "archive/DZUnit.h"
#include "game/main.h"
#include "menu/Unit2.h"
#include "platform/application.h"
#include "platform/cursor.h"
#include "platform/files.h"

namespace app {
namespace {

std::optional<std::string> game_folder_override;

// Names built from ProgramDir begin with a separator; at the root ProgramDir keeps its
// own, so the separator appears doubled there, which the file system accepts.
std::string WithSeparator(const std::string& dir) {
  if (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) return dir;
  return dir + "/";
}

void InstallHandCursor(platform::Application& application, const std::string& cp1251_path) {
  application.InstallCursor(platform::CursorId::HandPoint, platform::LoadCursorFromFile(cp1251_path));
}

}  // namespace

std::string GameFolder() {
  return game_folder_override ? *game_folder_override : platform::ExecutableDirectory();
}

void StartKorvelna(platform::Application& application, const StartOptions& options) {
  game_folder_override = options.game_folder;
  application.SetTitle("\xCA\xEE\xF0\xE2\xE5\xEB\xFC\xED\xE0");  // "Корвельна"
  ContentRoot = WithSeparator(GameFolder());
  menu::Form2 = &application.CreateForm<menu::TForm2>();
  game::Form1 = &application.CreateForm<game::TForm1>();
}

int RunKorvelna(platform::Backend& desktop, const StartOptions& options) {
  platform::Application application(desktop);
  StartKorvelna(application, options);
  application.Run();
  return 0;
}

void MenuCreationSteps(platform::Application& application) {
  ProgramDir = GameFolder();
  MenuArchive = std::make_unique<archive::TDZFile>();
  MenuArchive->Open(ContentRoot + "menu.dbi");
  const platform::Size screen = application.ScreenSize();
  SavedScreenHeight = screen.height;
  SavedScreenWidth = screen.width;
  if (!(screen.width == 1024 && screen.height == 768)) SetDisplayMode(application, 1024, 768, 32, 72);
  CurrentLevel = -1;
  InstallHandCursor(application, ProgramDir + "\\han.cur");
}

void GameCreationSteps(platform::Application& application) {
  // By the bare name, so from the process's current directory.
  InstallHandCursor(application, "han.cur");
  LevelArchive = std::make_unique<archive::TDZFile>();
  LevelArchive->Open(ContentRoot + "data1.dbi");
}

void MenuCloseSteps(platform::Application& application) {
  SetDisplayMode(application, SavedScreenWidth, SavedScreenHeight, 32, 72);
}

}  // namespace app
