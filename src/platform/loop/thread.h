#pragma once
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace platform {

class Application;

// A worker thread in the manner of the game's desktop: made first, started when ready,
// asked to terminate; Synchronize hands a function to the UI thread and waits for it.
// Made through std::make_shared: a running thread keeps itself alive, so one whose
// owner has let go releases itself when it ends. A thread must have ended, or been
// asked to terminate, before its application ends.
class Thread : public std::enable_shared_from_this<Thread> {
 public:
  virtual ~Thread() = default;
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  void Start();
  // Asks Execute to end; a Sleep or Synchronize waiting in it returns at once.
  void Terminate();
  bool Terminated() const;

 protected:
  explicit Thread(Application& application) : app_(application) {}
  virtual void Execute() = 0;

  // Runs fn on the UI thread and waits until it has run. A request to terminate, made
  // before fn's turn comes (on the UI thread or any other), means fn does not run. An
  // exception from fn comes out here.
  void Synchronize(std::function<void()> fn);
  void Sleep(std::uint32_t ms);

 private:
  Application& app_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool terminated_ = false;
  std::uint64_t synchronized_ = 0;  // Synchronize calls whose function has run or been dropped
  std::exception_ptr synchronize_error_;
};

}  // namespace platform
