/*
 * Runs the real server program as a child process and judges it from outside, by its exit status,
 * its error output and what a restarted server still holds. The first test starts a second server
 * under settings that cannot work. The other kills the server again and again during traffic, and
 * compares what it stored with the counts of what it had acknowledged.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <thread>

#include "base/files.h"
#include "support/api_client.h"
#include "support/server_program.h"
#include "support/temp_dir.h"

namespace lyrabee::test {
namespace {

using namespace std::chrono_literals;

TEST(ServerProgram, SaysInOneLineWhyItCannotStart) {
  const TempDir folder;
  ServerProgram first(folder / "data");
  const std::string port = first.address.substr(first.address.rfind(':') + 1);
  struct Case {
    std::vector<std::string> arguments;
    std::string key;
    int status;
    std::string reason;
  };
  // Status 1 stands for a folder or port already in use, 2 for arguments or a key that cannot be
  // used. Each case is a copy, because the program's path is put in front of its arguments.
  for (Case each : std::vector<Case>{
           {{"--data", folder / "data"}, "", 1, "already running"},
           {{"--data", folder / "other", "--port", port}, "", 1, port},
           {{"--data", folder / "other", "--port", "70000"}, "", 2, "--port"},
           {{"--data", folder / "other"}, "not base64", 2, "LYRABEE_STORAGE_KEY"},
           {{}, "", 2, "--data"},
       }) {
    each.arguments.insert(each.arguments.begin(), files::ProgramFolder() + "/lyrabee-server");
    ChildProcess second(each.arguments,
                        {.environment = {{"LYRABEE_STORAGE_KEY", each.key}}, .capture_errors = true});
    EXPECT_EQ(second.Wait(60s), each.status) << each.reason;
    EXPECT_THAT(second.ReadLine(1s).value_or(""), testing::HasSubstr(each.reason));
    EXPECT_EQ(second.ReadLine(1s), std::nullopt);
  }

  struct stat key_file {};
  ASSERT_EQ(stat((folder / "data/storage.key").c_str(), &key_file), 0);
  // No permission may be left for group or others: 0600 gives 0 here, 0640 would give 040.
  EXPECT_EQ(key_file.st_mode & (S_IRWXG | S_IRWXO), 0U);
  first.process.Signal(SIGTERM);
  EXPECT_EQ(first.process.Wait(60s), 0);
}

TEST(ServerProgram, LosesNothingThatItAcknowledgedWhenKilled) {
  constexpr int kKills = 20;
  const TempDir folder;
  const auto path_of = [](int upload) { return fmt::format("/upload/SongPreform/{}.mp4", upload); };
  const auto content_of = [](int upload) { return std::string(100'000, static_cast<char>(upload)); };
  std::atomic<int> points = 0;
  // Counts acknowledged uploads and so is also the number of the next one. An upload that was cut
  // off is sent again under the same number in the next round.
  std::atomic<int> uploads = 0;

  for (int round = 0; round <= kKills; ++round) {
    ServerProgram server(folder.Path());
    ASSERT_NE(server.address, "");
    ApiClient child(server.address);
    round == 0 ? child.JoinAsGuest() : child.Resume();

    // The request that the kill interrupted may have been stored without its answer arriving, but only whole.
    const int stored = child.Post("/reload/all")["sumLpoint"].AsInt(-1);
    ASSERT_THAT(stored - points, testing::AnyOf(0, 1));
    points = stored;
    // Goes one past the acknowledged uploads: the last may be absent, but if it is there it must
    // be whole.
    for (int upload = 0; upload <= uploads; ++upload) {
      const auto blob = platform::PerformHttp(platform::HttpRequest::Get(server.address + path_of(upload)));
      ASSERT_TRUE(blob.body == content_of(upload) || (upload == uploads && blob.status == 404)) << upload;
    }

    const int uploads_before = uploads;
    std::atomic<bool> broken = false;
    // Both threads end once the kill makes their requests fail. They are declared after all that
    // they use, so they are joined before any of it is destroyed.
    const std::jthread player([&] {
      while (child.EndPlay(child.StartPlay(1, 1, 1), 1) == 1) ++points;
      broken = true;
    });
    const std::jthread uploader([&] {
      while (child.Upload(path_of(uploads), content_of(uploads), server.storage_key).Ok()) ++uploads;
      broken = true;
    });
    while (!broken && (points == stored || uploads == uploads_before)) std::this_thread::sleep_for(100us);
    // The delay grows from 0 to 7.4 ms over the rounds, so that the kill lands at different points
    // of a request.
    std::this_thread::sleep_for(round * 370us);
    EXPECT_FALSE(broken) << "The traffic ended before the kill";
    server.process.Signal(SIGKILL);
  }
}

}  // namespace
}  // namespace lyrabee::test
