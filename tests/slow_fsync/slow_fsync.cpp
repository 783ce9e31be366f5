// Loaded into the game (LD_PRELOAD) by the end-to-end test of a display lost while a save is
// under way: the flush of a slot file's new bytes to the disk takes three seconds, and says
// when it starts by making the file named in KORVELNA_SLOW_FSYNC_MARK, so that the test can end
// the X server while the save is half done.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsNewSlotFile(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  const std::string path(target, std::size_t(length));
  const std::size_t slash = path.rfind('/');
  const std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  return name.rfind("slot", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".new") == 0;
}

}  // namespace

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const Fsync real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
  const char* mark = std::getenv("KORVELNA_SLOW_FSYNC_MARK");
  if (mark && *mark && IsNewSlotFile(fd)) {
    const int made = open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (made >= 0) close(made);
    sleep(3);
  }
  return real(fd);
}
