#pragma once

#include <string>

#include "base/child_process.h"

namespace lyrabee::test {

/// The real lyrabee-server on a free port, ready when the constructor returns. A test program that uses it
/// must be built after it.
struct ServerProgram {
  explicit ServerProgram(const std::string& data);

  ChildProcess process;
  std::string address;  ///< Empty when it did not come up.
  std::string storage_key;
};

}  // namespace lyrabee::test
