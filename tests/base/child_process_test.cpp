/*
 * Runs small shell commands as children to check that their output comes line by line, that a
 * missing program ends with status 127, and that a child is killed once the thread that started it
 * ends.
 */
#include "base/child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <thread>

namespace lyrabee {
namespace {

using namespace std::chrono_literals;

TEST(ChildProcess, GivesItsLinesAndItsStatus) {
  ChildProcess child({"sh", "-c", "echo $WORD; echo two >&2; exit 3"},
                     {.environment = {{"WORD", "one"}}, .capture_errors = true});
  EXPECT_EQ(child.ReadLine(20s), "one");
  EXPECT_EQ(child.ReadLine(20s), "two");
  EXPECT_EQ(child.ReadLine(20s), std::nullopt);
  EXPECT_EQ(child.Wait(20s), 3);
  EXPECT_EQ(ChildProcess({"/no/such/program"}).Wait(20s), 127);
}

// The test process lives on after the join, so the end of the starting thread alone must bring
// SIGKILL, number 9, and thus status 137.
TEST(ChildProcess, DiesWithWhatStartedIt) {
  std::unique_ptr<ChildProcess> child;
  std::thread([&] {
    child = std::make_unique<ChildProcess>(std::vector<std::string>{"sh", "-c", "echo up; exec sleep 600"});
    child->ReadLine(20s);
  }).join();
  EXPECT_EQ(child->Wait(20s), 128 + SIGKILL);
}

}  // namespace
}  // namespace lyrabee
