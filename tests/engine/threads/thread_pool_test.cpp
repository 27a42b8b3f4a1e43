#include "engine/threads/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace lf {
namespace {

// A task that goes unwaited, as when the frame that started it throws, is still waited for, so that it
// never works on what has gone; and one that is waited for hands over what it threw.
TEST(ThreadPool, ATaskIsWaitedForWhenItGoesAndHandsItsFaultToItsWaiter) {
  ThreadPool pool(2);
  std::atomic<bool> ended = false;
  {
    const ThreadPool::Task slow = pool.Start("slow", [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ended = true;
    });
  }
  EXPECT_TRUE(ended);

  ThreadPool::Task failing = pool.Start("failing", [] { throw std::runtime_error("broken"); });
  EXPECT_THROW(failing.Wait(), std::runtime_error);
  failing.Wait();
}

TEST(ThreadPool, ForEachRunsEveryItemOnceAndThrowsTheFirstFaultAfterAllHaveRun) {
  ThreadPool pool(3);
  std::vector<std::atomic<int>> runs(100);
  EXPECT_THROW(pool.ForEach("count", runs.size(),
                            [&](size_t i) {
                              ++runs[i];
                              if (i % 10 == 0) throw std::runtime_error("broken");
                            }),
               std::runtime_error);
  for (const std::atomic<int>& count : runs) EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace lf
