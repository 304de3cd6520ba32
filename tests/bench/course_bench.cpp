#include <stdexcept>

#include "base/child_process.h"
#include "base/files.h"
#include "bench/bench.h"
#include "support/temp_dir.h"

namespace lyrabee::bench {
namespace {

constexpr int kRuns = 3;

/// The first lesson of a step is the dearest, as its song is in all eight genres.
Rows Measure() {
  const test::TempDir dir;
  const std::string zip = dir / "lesson.zip";
  Timings building;
  for (int run = 0; run < kRuns; ++run) {
    building.Time([&] {
      ChildProcess builder({files::ProgramFolder() + "/lyrabee-course", "build", "2", "1", "--out", zip});
      if (builder.Wait(std::chrono::minutes(2)) != 0) throw std::runtime_error("the package was not built");
    });
  }
  return {{"build a package with eight genres", building.Median(), "ms", 4000},
          {"its size", static_cast<double>(files::Read(zip)->size()) / 1e6, "MB", 10}};
}

const Area kCourse("course", Measure);

}  // namespace
}  // namespace lyrabee::bench
