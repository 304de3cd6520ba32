// A step of the build: merges the texts.toml files into the one table that the app reads.

#include "base/files.h"
#include "base/log.h"
#include "merge_texts/text_table.h"

int main(int argc, char** argv) {
  using namespace lyrabee;
  if (argc != 3) {
    log::Error("usage: merge-texts ASSETS_FOLDER TABLE.json");
    return 2;
  }
  // Faults fail the tests, not the build: a text that waits for its translation should not stop the work.
  const texts::Table table = texts::ReadTable(argv[1]);
  for (const std::string& fault : table.faults) log::Warning("{}", fault);
  return files::Write(argv[2], texts::ToJson(table).Dump(1), files::Durability::kCached) ? 0 : 1;
}
