// A desktop of its own for end-to-end tests: an X server (Xvfb), programs started on it,
// screenshots of it and input played into it with xdotool.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/geometry.h"
#include "platform/graphics/picture.h"
#include "support/screenshot.h"

namespace fixture {

// Whether each program can be found in PATH.
bool ProgramsPresent(const std::vector<std::string>& names);

// An X server, 1024 x 768 unless told, on a free display number, gone with the object.
class XServer {
 public:
  explicit XServer(platform::Size screen = {1024, 768});
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  bool Ready() const;
  const std::string& Display() const { return display_; }
  // Ends the server now, as a session's end or a crash of it would, under whatever runs on it.
  void End();

  // A screenshot of the whole screen, written to `path` (PPM); empty when it failed.
  Screenshot Shot(const std::string& path) const;
  // Screenshots until one satisfies `seen`, for at most `limit`; the last one taken.
  Screenshot ShotWhen(const std::string& path, std::chrono::seconds limit,
                      const std::function<bool(const Screenshot&)>& seen) const;
  // xdotool with these arguments on this display; true when it succeeded.
  bool Xdotool(const std::string& arguments) const;
  bool ClickAt(platform::Point p) const;
  // The size of the visible window of this class (its WM_CLASS), once there is one.
  std::optional<platform::Size> WindowSize(const std::string& window_class) const;
  // Its place on the screen and its size.
  std::optional<platform::Rect> WindowPlace(const std::string& window_class) const;

 private:
  std::string display_;
  pid_t pid_ = -1;
};

// A program started in the background: its arguments, working folder, environment changes
// (an empty value removes the variable) and a file for its standard output and error. Killed
// if it still runs when the object goes.
class BackgroundProgram {
 public:
  BackgroundProgram(const std::vector<std::string>& argv, const std::string& working_folder,
                    const std::map<std::string, std::string>& environment, const std::string& log);
  ~BackgroundProgram();
  BackgroundProgram(const BackgroundProgram&) = delete;
  BackgroundProgram& operator=(const BackgroundProgram&) = delete;
  // The exit status once the process has ended within the time, else nothing; a time of 0
  // looks once.
  std::optional<int> WaitForExit(std::chrono::seconds limit);

 private:
  pid_t pid_ = -1;
  std::optional<int> exit_status_;
};

// A window manager (openbox) on an X server, as a player's desktop has one: without it no
// window is made full screen. Ready() once it manages the screen.
class WindowManager {
 public:
  // openbox's output goes to `log`.
  WindowManager(const XServer& x, const std::string& log);
  bool Ready() const { return ready_; }

 private:
  std::unique_ptr<BackgroundProgram> openbox_;
  bool ready_ = false;
};

// The share of sample points, on a grid over `area`, where the screenshot shows the picture.
double Matching(const Screenshot& shot, const platform::Picture& picture, const platform::Rect& area);

}  // namespace fixture
