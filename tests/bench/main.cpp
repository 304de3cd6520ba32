/*
 * Runs the areas named on the command line, or all of them when none is named, prints each row and
 * gathers the same rows in a JSON table. A row beyond its limit does not change the exit code.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>

#include <fmt/core.h>

#include "base/files.h"
#include "base/json.h"
#include "bench/bench.h"

namespace lyrabee::bench {
namespace {

Json Measure(const std::vector<std::string>& wanted) {
  Json table = Json::Array();
  for (const Area& area : Area::All()) {
    if (!wanted.empty() && std::find(wanted.begin(), wanted.end(), area.name) == wanted.end()) continue;
    fmt::print("{}\n", area.name);
    for (const Row& row : area.measure()) {
      Print(row);
      table.Push(Json::Object({{"area", area.name},
                               {"name", row.name},
                               {"value", row.value},
                               {"unit", row.unit},
                               {"limit", row.limit ? Json(*row.limit) : Json()}}));
    }
    // Shows an area's rows before the next one starts, even when the output goes to a pipe or a
    // file.
    std::fflush(stdout);
  }
  return table;
}

}  // namespace
}  // namespace lyrabee::bench

int main(int argc, char** argv) {
  using namespace lyrabee;
  // The option check needs these names: an unknown area makes CLI11_PARSE return from main before
  // anything is measured.
  std::vector<std::string> known;
  for (const bench::Area& area : bench::Area::All()) known.push_back(area.name);

  std::vector<std::string> areas;
  std::string json_file;
  CLI::App options("Prints Lyrabee's performance table.");
  options.add_option("areas", areas, "Measure only these")->check(CLI::IsMember(known));
  options.add_option("--json", json_file, "Also write the table to this file");
  CLI11_PARSE(options, argc, argv);

  const Json table = bench::Measure(areas);
  // Without --json nothing is written and the result is 0; with it, a failed write gives 1.
  return json_file.empty() || files::Write(json_file, table.Dump(2) + "\n") ? 0 : 1;
}
