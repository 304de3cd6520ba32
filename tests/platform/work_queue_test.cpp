#include "platform/work_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <latch>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

namespace lyrabee::platform {
namespace {

TEST(WorkQueue, AnswersInOrderOnTheCallingThreadWhileTasksRunSideBySide) {
  WorkQueue work;
  std::latch second_started(1);
  std::vector<int> answered;
  const auto caller = std::this_thread::get_id();
  // The first waits for the second, so both must have a thread at once.
  work.Submit([&] { second_started.wait(); },
              [&] {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                answered.push_back(1);
              });
  work.Submit([&] { second_started.count_down(); }, [&] { answered.push_back(2); });
  work.Post([&] { answered.push_back(3); });
  EXPECT_TRUE(answered.empty());
  work.WaitUntilIdle();
  work.Deliver();
  EXPECT_EQ(answered, (std::vector{1, 2, 3}));
  work.Deliver();
  EXPECT_EQ(answered.size(), 3U);
}

TEST(WorkQueue, KeepsItsThreadsForLaterTasks) {
  WorkQueue work;
  std::mutex mutex;
  std::set<pid_t> threads;  // the system's numbers, which a new thread does not share with one gone
  constexpr std::size_t kTasks = 64;
  for (std::size_t task = 0; task < kTasks; ++task) {
    work.Submit(
        [&] {
          const std::lock_guard lock(mutex);
          threads.insert(gettid());
        },
        [] {});
    work.WaitUntilIdle();
    work.Deliver();
  }
  // A thread made for each task can take the main loop's core for a tick of the clock. The threads are
  // shared with the rest of the program, and any of those that wait may take a task.
  EXPECT_LT(threads.size(), kTasks / 2);
}

TEST(WorkQueue, GoingWaitsForWorkThatHasBegun) {
  std::atomic<bool> done = false;
  {
    WorkQueue work;
    work.Submit(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(50));
          done = true;
        },
        [] { ADD_FAILURE() << "an answer that was not delivered"; });
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace lyrabee::platform
