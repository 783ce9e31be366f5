/*
 * Runs a list of jobs on the calling thread and its helpers, which draw indices from one atomic
 * counter. A throwing job does not stop the others; the first exception caught is rethrown after
 * the join.
 */
#include "job_pool.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

namespace mkdemo {

void RunJobs(std::vector<std::function<void()>> jobs, unsigned threads) {
  std::atomic<std::size_t> next{0};
  std::exception_ptr failure;
  std::mutex failure_lock;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < jobs.size();) {
      try {
        jobs[i]();
      } catch (...) {
        std::lock_guard<std::mutex> lock(failure_lock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  std::vector<std::thread> pool;
  // Counts from 1 because the caller works too.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace mkdemo
