/*
 * Runs a private X display by starting the server and its clients as child processes and by
 * calling command-line tools through the shell. The server's constructor learns the display number
 * over a pipe, and the later calls pass that number on in DISPLAY. Waiting is done by looking
 * again after short sleeps until a deadline passes. The objects that start child processes also
 * end and reap them; the window manager relies on BackgroundProgram for that.
 */
#include "support/x_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace fixture {
namespace {

using Clock = std::chrono::steady_clock;

// Returns the raw status from std::system, not an exit code, so callers compare it only with 0.
int Shell(const std::string& command) { return std::system(command.c_str()); }

}  // namespace

bool ProgramsPresent(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (Shell("command -v '" + name + "' > /dev/null 2>&1") != 0) return false;
  return true;
}

XServer::XServer(platform::Size screen) {
  const std::string screen_mode = std::to_string(screen.width) + "x" + std::to_string(screen.height) + "x24";
  // Xvfb picks a free display number itself and writes it here once it takes connections:
  // tests that start servers at the same moment never reach for the same number.
  int pipe_fds[2];
  // Close-on-exec keeps both ends out of other programs this process may start meanwhile. If the
  // pipe fails, display_ stays empty and pid_ stays -1, so End() has nothing to do.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // This setting survives exec, so the server is told to end when the thread that started it
    // ends, even if no destructor runs.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    fcntl(pipe_fds[1], F_SETFD, 0);  // the write end stays open in Xvfb
    const std::string fd = std::to_string(pipe_fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen_mode.c_str(), "-nolisten", "tcp",
           (char*)nullptr);
    // Reached only if exec fails. _exit leaves the parent's exit handlers and copied output
    // buffers alone.
    _exit(127);
  }
  // With the parent's copy closed, a server that ends without writing gives end of file below,
  // rather than a wait for the full timeout.
  close(pipe_fds[1]);
  std::string number;
  pollfd readable{pipe_fds[0], POLLIN, 0};
  // The 10 seconds apply to each byte, not to the whole number. Reading "99" and a newline gives
  // the display ":99".
  while (poll(&readable, 1, 10000) > 0) {
    char c;
    if (read(pipe_fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(pipe_fds[0]);
  if (!number.empty()) display_ = ":" + number;
  // Up to 100 looks with 0.1 s between them. The constructor returns even if the server never
  // answers, so Ready() still has to be asked.
  for (int i = 0; i < 100 && !display_.empty() && !Ready(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
}

XServer::~XServer() { End(); }

void XServer::End() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  // Forgetting the reaped process makes a second call harmless: its number may by then belong to
  // another process.
  pid_ = -1;
}

bool XServer::Ready() const { return Shell("DISPLAY=" + display_ + " xdpyinfo > /dev/null 2>&1") == 0; }

Screenshot XServer::Shot(const std::string& path) const {
  Screenshot shot;
  const bool taken =
      Shell("DISPLAY=" + display_ + " import -window root -depth 8 ppm:'" + path + "' 2> /dev/null") == 0;
  if (!taken || !ReadPpm(path, shot)) return Screenshot();
  return shot;
}

Screenshot XServer::ShotWhen(const std::string& path, std::chrono::seconds limit,
                             const std::function<bool(const Screenshot&)>& seen) const {
  const auto end = Clock::now() + limit;
  Screenshot shot = Shot(path);
  // At least one screenshot is taken, even with a limit of 0, and `seen` is never handed an empty
  // one. When time runs out the last one comes back unaccepted, so the caller must check it.
  while (!(shot.width > 0 && seen(shot)) && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    shot = Shot(path);
  }
  return shot;
}

bool XServer::Xdotool(const std::string& arguments) const {
  return Shell("DISPLAY=" + display_ + " xdotool " + arguments) == 0;
}

bool XServer::ClickAt(platform::Point p) const {
  // The pause gives the program time to take in the pointer's move before the button is pressed.
  return Xdotool("mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " sleep 0.2 click 1");
}

std::optional<platform::Size> XServer::WindowSize(const std::string& window_class) const {
  const std::optional<platform::Rect> place = WindowPlace(window_class);
  if (!place) return std::nullopt;
  return platform::Size{place->width, place->height};
}

std::optional<platform::Rect> XServer::WindowPlace(const std::string& window_class) const {
  const std::string command = "DISPLAY=" + display_ + " xdotool search --onlyvisible --class '" + window_class +
                              "' getwindowgeometry --shell 2> /dev/null";
  FILE* out = popen(command.c_str(), "r");
  if (!out) return std::nullopt;
  // The sizes of -1 mark that no geometry was printed. Each line is tried against all four
  // patterns and only a matching one stores: "WIDTH=1024" sets the width and leaves the rest.
  platform::Rect place{0, 0, -1, -1};
  char line[256];
  while (std::fgets(line, sizeof line, out)) {
    std::sscanf(line, "X=%d", &place.x);
    std::sscanf(line, "Y=%d", &place.y);
    std::sscanf(line, "WIDTH=%d", &place.width);
    std::sscanf(line, "HEIGHT=%d", &place.height);
  }
  pclose(out);
  if (place.width < 0 || place.height < 0) return std::nullopt;
  return place;
}

BackgroundProgram::BackgroundProgram(const std::vector<std::string>& argv, const std::string& working_folder,
                                     const std::map<std::string, std::string>& environment, const std::string& log) {
  pid_ = fork();
  // The parent leaves here; the child goes on and never returns from the constructor, ending in
  // exec or _exit.
  if (pid_ != 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that failed hard
  if (chdir(working_folder.c_str()) != 0) _exit(127);
  for (const auto& [name, value] : environment) {
    if (value.empty())
      unsetenv(name.c_str());
    else
      setenv(name.c_str(), value.c_str(), 1);
  }
  // Both streams share one open file and its position, so neither overwrites the other's text.
  if (!freopen(log.c_str(), "w", stdout) || dup2(fileno(stdout), STDERR_FILENO) < 0) _exit(127);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());  // a bare name is looked for in PATH
  _exit(127);
}

BackgroundProgram::~BackgroundProgram() {
  // A stored status means the process was already reaped, so its number must not be signalled any
  // more.
  if (pid_ > 0 && !exit_status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

std::optional<int> BackgroundProgram::WaitForExit(std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (!exit_status_) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // A process ended by a signal reports 128 plus its number, so SIGKILL (9) gives 137. The
      // status is kept, and later calls return it without waiting again.
      exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else if (Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } else {
      break;
    }
  }
  return exit_status_;
}

WindowManager::WindowManager(const XServer& x, const std::string& log) {
  const std::string managing =
      "DISPLAY=" + x.Display() + " xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'";
  // Started once more should it end before it manages the screen (seen once while the whole
  // suite ran under the sanitizers).
  for (int attempt = 0; attempt < 2 && !ready_; ++attempt) {
    openbox_ = std::make_unique<BackgroundProgram>(std::vector<std::string>{"openbox", "--sm-disable"}, "/",
                                                   std::map<std::string, std::string>{{"DISPLAY", x.Display()}},
                                                   attempt == 0 ? log : log + ".again");
    const auto end = Clock::now() + std::chrono::seconds(20);
    // The optional itself is tested, not the status in it, so openbox ending with status 0 also
    // stops the wait.
    while (!ready_ && Clock::now() < end && !openbox_->WaitForExit(std::chrono::seconds(0))) {
      ready_ = Shell(managing) == 0;
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  }
}

double Matching(const Screenshot& shot, const platform::Picture& picture, const platform::Rect& area) {
  int total = 0, same = 0;
  // Every seventh pixel each way is enough: a 1024 x 768 area gives 147 x 110 = 16170 samples.
  // Both images are read at the same coordinates, so the picture must be laid out as the screen
  // is.
  for (int y = area.y; y < area.y + area.height; y += 7)
    for (int x = area.x; x < area.x + area.width; x += 7) {
      ++total;
      same += shot.Pixel(x, y) == picture.Pixel(x, y);
    }
  // An area without samples counts as no match instead of dividing by zero.
  return total ? double(same) / total : 0;
}

}  // namespace fixture
