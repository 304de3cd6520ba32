/*
 * Starts the server on port 0, so that the system picks a free one, and learns the address from
 * the first line it prints.
 */
#include "support/server_program.h"

#include "base/files.h"

namespace lyrabee::test {

ServerProgram::ServerProgram(const std::string& data)
    : process({files::ProgramFolder() + "/lyrabee-server", "--data", data, "--port", "0"},
              {.environment = {{"LYRABEE_STORAGE_ACCOUNT", ""}, {"LYRABEE_STORAGE_KEY", ""}}}) {
  constexpr std::string_view kReady = "listening on ";
  const std::string line = process.ReadLine(std::chrono::seconds(60)).value_or("");
  if (line.starts_with(kReady)) address = line.substr(kReady.size());
  storage_key = files::Read(data + "/storage.key").value_or("");
}

}  // namespace lyrabee::test
