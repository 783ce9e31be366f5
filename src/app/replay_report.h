#pragma once
#include <string>

namespace platform {
class Application;
class HeadlessBackend;
}  // namespace platform

// The `state` line: one JSON object describing what the game shows and holds now.
namespace app {

class ReplayReport {
 public:
  ReplayReport(platform::Application& application, platform::HeadlessBackend& desktop)
      : app_(&application), desktop_(desktop) {}
  std::string Describe();
  // The application made anew on the same desktop: its errors and transitions are new.
  void SetApplication(platform::Application& application);

 private:
  platform::Application* app_;
  platform::HeadlessBackend& desktop_;
  std::size_t errors_seen_ = 0;
  std::size_t sounds_seen_ = 0;
  std::size_t media_commands_seen_ = 0;
  std::size_t transitions_seen_ = 0;
};

}  // namespace app
