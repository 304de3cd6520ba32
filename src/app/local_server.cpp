/*
 * Starts the server program as a child process, takes its address from the first line it prints,
 * and completes the settings with that address and the storage key it keeps in its data folder.
 */
#include "app/local_server.h"

#include "base/files.h"
#include "base/text.h"

namespace lyrabee {
namespace {

constexpr std::chrono::seconds kPatience{30};
constexpr std::string_view kReady = "listening on ";
constexpr const char* kAccount = "localstore";

}  // namespace

std::string LocalServerFolder(const platform::Folders& folders) { return folders.data + "/server"; }

LocalServer::LocalServer(const platform::Folders& folders, const Settings& settings)
    : folder_(LocalServerFolder(folders)),
      process_({files::ProgramFolder() + "/lyrabee-server", "--data", folder_, "--port", "0", "--cache",
                folders.cache},
               // Not as arguments, which every user of the machine can see.
               {.environment = {{"LYRABEE_STORAGE_ACCOUNT", settings.addresses.storage_account},
                                {"LYRABEE_STORAGE_KEY", settings.addresses.storage_key}}}) {}

void LocalServer::Connect(Settings& settings) {
  // No line within 30 seconds becomes an empty string, which fails the prefix test below.
  const std::string line = process_.ReadLine(kPatience).value_or("");
  if (!line.starts_with(kReady)) throw std::runtime_error("the local server did not start");
  // Read only after the ready line. A missing file gives an empty key, and a key already in the
  // settings wins over this one.
  const std::string key = text::Trim(files::Read(folder_ + "/storage.key").value_or(""));
  settings.UseLocalServer(line.substr(kReady.size()), kAccount, key);
}

}  // namespace lyrabee
