/*
 * Shares jobs among threads through an atomic counter; a failure is kept in its job's slot while
 * the rest go on.
 */
#include "authoring/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace lyrabee::authoring {

void RunAll(const Jobs& jobs) {
  std::vector<std::exception_ptr> errors(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i]();
      } catch (...) {
        errors[i] = std::current_exception();
      }
    }
  };
  {
    // Leaving this block joins the workers, so `errors` is complete before it is read.
    std::vector<std::jthread> workers;
    // hardware_concurrency may answer 0; the calling thread then does all the work.
    const std::size_t count = std::min<std::size_t>(std::thread::hardware_concurrency(), jobs.size());
    for (std::size_t i = 1; i < count; ++i) workers.emplace_back(work);
    work();
  }
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }
}

}  // namespace lyrabee::authoring
