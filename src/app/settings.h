#pragma once

#include <stdexcept>
#include <string>

#include "core/net/version_manager.h"

namespace lyrabee {

/// What the settings file and the command line decide; docs/settings.md describes the keys.
struct Settings {
  Container::VersionState flavour = Container::VersionState::GLOBAL;
  Container::ServerAddresses addresses;
  /// Switches on F9 and F10.
  bool dev = false;

  bool UsesLocalServer() const { return addresses.api_url.empty(); }
  /// Fills in whatever the settings leave to the local server.
  void UseLocalServer(const std::string& address, const std::string& storage_account,
                      const std::string& storage_key);
};

/// Its message is one line that names the setting at fault, and never holds a value.
class BadSetting : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads TOML text, then the environment's variables, which win. `source` names the text in messages.
Settings ParseSettings(const std::string& toml, const std::string& source);

}  // namespace lyrabee
