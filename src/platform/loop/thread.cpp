#include "platform/loop/thread.h"

#include <chrono>
#include <thread>
#include <utility>

#include "platform/loop/application.h"

namespace platform {

void Thread::Start() {
  // The captured pointer keeps the object alive until Execute returns. A shared_ptr must already
  // own the object, so Start cannot be called from a constructor.
  std::thread([self = shared_from_this()] {
    try {
      self->Execute();
    } catch (...) {
      // A worker's failure ends the worker, silently.
    }
  }).detach();
}

void Thread::Terminate() {
  std::lock_guard<std::mutex> lock(mutex_);
  terminated_ = true;
  wake_.notify_all();
}

bool Thread::Terminated() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return terminated_;
}

void Thread::Synchronize(std::function<void()> fn) {
  // The message is posted under the lock that Terminate takes, so that once Terminate has
  // returned this thread posts nothing more: its application may end then.
  std::unique_lock<std::mutex> lock(mutex_);
  if (terminated_) return;
  const std::uint64_t ticket = synchronized_ + 1;
  // Marks the call done when the message is destroyed, whether it ran or the loop
  // dropped it unrun.
  struct Done {
    Done(std::shared_ptr<Thread> owner, std::uint64_t number) : thread(std::move(owner)), ticket(number) {}
    Done(const Done&) = delete;
    Done& operator=(const Done&) = delete;
    std::shared_ptr<Thread> thread;
    std::uint64_t ticket;
    std::exception_ptr error = nullptr;
    ~Done() {
      std::lock_guard<std::mutex> lock(thread->mutex_);
      thread->synchronized_ = ticket;
      thread->synchronize_error_ = error;
      thread->wake_.notify_all();
    }
  };
  auto done = std::make_shared<Done>(shared_from_this(), ticket);
  app_.Post([done, fn = std::move(fn)] {
    if (done->thread->Terminated()) return;
    try {
      fn();
    } catch (...) {
      done->error = std::current_exception();
    }
  });
  // The message may have run already: the last hold on `done`, let go here, takes the lock.
  lock.unlock();
  done.reset();
  lock.lock();
  wake_.wait(lock, [&] { return terminated_ || synchronized_ >= ticket; });
  if (synchronize_error_) std::rethrow_exception(std::exchange(synchronize_error_, nullptr));
}

void Thread::Sleep(std::uint32_t ms) {
  std::unique_lock<std::mutex> lock(mutex_);
  // The predicate keeps a wake-up sent by ~Done from cutting the sleep short.
  wake_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return terminated_; });
}

}  // namespace platform
