/*
 * Times the server program from the outside: first starts in empty folders, then the start and end
 * of every play for one guest, and last the study list. The list comes last so that it covers all
 * the plays made before it.
 */
#include <stdexcept>

#include "bench/bench.h"
#include "support/api_client.h"
#include "support/server_program.h"
#include "support/temp_dir.h"

namespace lyrabee::bench {
namespace {

constexpr int kStarts = 9;
constexpr int kLessons = 26;
constexpr int kActivities = 7;
constexpr int kLists = 21;

Rows MeasureServer() {
  Timings ready;
  for (int start = 0; start < kStarts; ++start) {
    const test::TempDir fresh;
    // Declared outside the timed call, so stopping the server is not timed. It is destroyed before
    // the folder that it was started on.
    std::optional<test::ServerProgram> server;
    ready.Time([&] { server.emplace(fresh.Path()); });
  }

  const test::TempDir folder;
  const test::ServerProgram server(folder.Path());
  test::ApiClient child(server.address);
  child.JoinAsGuest();
  Timings study;
  // Covers 26 * 7 = 182 plays, lesson by lesson: i = 15 is lesson 15 / 7 + 1 = 3, activity 15 % 7
  // + 1 = 2.
  for (int i = 0; i < kLessons * kActivities; ++i) {
    int play = 0;
    study.Time([&] { play = child.StartPlay(1, i / kActivities + 1, i % kActivities + 1); });
    study.Time([&] {
      if (child.EndPlay(play, 1) != 1) throw std::runtime_error("the server refused a play");
    });
  }
  Timings list;
  for (int i = 0; i < kLists; ++i) list.Time([&] { child.Post("/study/list"); });

  return {{"first start to ready, median", ready.Median(), "ms", 150},
          {"start or end of a play, median", study.Median(), "ms", 10},
          {"study list of a whole step, median", list.Median(), "ms", 10}};
}

const Area kServer("server", MeasureServer);

}  // namespace
}  // namespace lyrabee::bench
