/*
 * Makes a uniquely named folder on construction and removes it on destruction.
 */
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "base/files.h"

namespace lyrabee::test {

TempDir::TempDir() : path_((std::filesystem::temp_directory_path() / "lyrabee-XXXXXX").string()) {
  // mkdtemp writes the name it chose over the X's in path_ itself.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() { files::Remove(path_); }

}  // namespace lyrabee::test
