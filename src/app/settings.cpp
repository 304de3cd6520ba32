/*
 * Builds the app's settings from TOML text and environment variables, checking each value against
 * one table of keys. ParseSettings applies the file first and the environment second, then brings
 * the two base addresses into the form that path building relies on. An API address still empty at
 * the end means a local server, and UseLocalServer fills the gaps once that server's address is
 * known. A fault is a phrase that follows the setting's name in a BadSetting message, so it must
 * not quote the value.
 */
#include "app/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/crypto.h"
#include "platform/http.h"
#include "platform/regex.h"

namespace lyrabee {
namespace {

using Container::ServerAddresses;
using Container::VersionState;

/// Returns what is wrong with a value, or null.
using Check = const char* (*)(const std::string& value);

const char* WebAddress(const std::string& value) {
  return platform::MatchesWhole(R"(https?://[^\s/]\S*)", value) ? nullptr
                                                                : "must be an http or https address";
}

const char* ApiAddress(const std::string& value) {
  // The general check comes first, so text that is no address at all gets the simpler message.
  if (const char* fault = WebAddress(value)) return fault;
  return platform::IsPrivateChannel(value)
             ? nullptr
             : "must be https unless it is on this computer, as sign-ins are sent to it";
}

const char* Name(const std::string& value) {
  return platform::MatchesWhole("[A-Za-z0-9._-]+", value) ? nullptr : "must be a name of letters and digits";
}

const char* Base64(const std::string& value) {
  return platform::DecodeBase64(value) ? nullptr : "must be Base64";
}

const char* AnyText(const std::string& /*value*/) { return nullptr; }

// One row of the table: the name in the file, the member it fills, its check and, if it has one,
// the environment variable that overrides it.
struct Key {
  std::string_view name;
  std::string ServerAddresses::*value;
  Check check;
  const char* variable = nullptr;
};

// A new text setting needs just a row here. Without a fourth entry the variable stays null and the
// setting can come from the file alone.
constexpr Key kKeys[] = {
    {"api_url", &ServerAddresses::api_url, ApiAddress},
    {"blob_url", &ServerAddresses::blob_url, WebAddress},
    {"storage_account", &ServerAddresses::storage_account, Name, "LYRABEE_STORAGE_ACCOUNT"},
    {"storage_key", &ServerAddresses::storage_key, Base64, "LYRABEE_STORAGE_KEY"},
    {"terms_url", &ServerAddresses::terms_url, WebAddress},
    {"privacy_url", &ServerAddresses::privacy_url, WebAddress},
    {"store_url", &ServerAddresses::store_url, WebAddress},
    {"video_channel_url", &ServerAddresses::video_channel_url, WebAddress},
    {"how_to_video_url", &ServerAddresses::how_to_video_url, WebAddress},
    {"video_terms_url", &ServerAddresses::video_terms_url, WebAddress},
    {"community_url", &ServerAddresses::community_url, WebAddress},
    {"find_id_url", &ServerAddresses::find_id_url, WebAddress},
    {"find_password_url", &ServerAddresses::find_password_url, WebAddress},
    {"naver_api_url", &ServerAddresses::naver_api_url, ApiAddress},
    {"guest_mail_domain", &ServerAddresses::guest_mail_domain, Name},
    {"naver_client_id", &ServerAddresses::naver_client_id, AnyText},
    {"naver_client_secret", &ServerAddresses::naver_client_secret, AnyText},
    {"naver_client_name", &ServerAddresses::naver_client_name, AnyText},
    {"analytics_dev_key", &ServerAddresses::analytics_dev_key, AnyText},
    {"analytics_app_id", &ServerAddresses::analytics_app_id, Name},
    {"analytics_receiver", &ServerAddresses::analytics_receiver, Name},
};

/// An empty value is as good as none.
const char* Assign(Settings& settings, const Key& key, const std::string& value) {
  // Returning before the assignment lets an empty environment variable leave the file's value in
  // place.
  if (value.empty()) return nullptr;
  // Stored before it is checked. That does no harm, as ParseSettings throws on a fault and the
  // half-filled settings are dropped.
  settings.addresses.*key.value = value;
  return key.check(value);
}

const char* Assign(Settings& settings, std::string_view name, const toml::node& node) {
  const auto* key =
      std::find_if(std::begin(kKeys), std::end(kKeys), [&](const Key& known) { return known.name == name; });
  // "flavour" has no row because it fills an enum and not a text member of the addresses, so it is
  // let through here and handled at the end.
  if (key == std::end(kKeys) && name != "flavour") return "is not a setting";
  if (!node.is_string()) return "must be text in quotes";
  const std::string& value = node.as_string()->get();
  if (key != std::end(kKeys)) return Assign(settings, *key, value);
  if (value != "global" && value != "domestic") return R"(must be "global" or "domestic")";
  settings.flavour = value == "global" ? VersionState::GLOBAL : VersionState::DOMESTIC;
  return nullptr;
}

}  // namespace

void Settings::UseLocalServer(const std::string& address, const std::string& storage_account,
                              const std::string& storage_key) {
  // Keeps what the user has set, so a configured blob address or storage account survives beside
  // the local server.
  const auto fill = [](std::string& setting, const std::string& value) {
    if (setting.empty()) setting = value;
  };
  // Set without a test, since an empty API address is what selects the local server. From here on
  // UsesLocalServer returns false.
  addresses.api_url = address;
  fill(addresses.blob_url, address + "/");
  fill(addresses.storage_account, storage_account);
  fill(addresses.storage_key, storage_key);
}

Settings ParseSettings(const std::string& toml, const std::string& source) {
  toml::table table;
  try {
    table = toml::parse(toml);
  } catch (const toml::parse_error& error) {
    // The parser's own words may quote the text, and with it the storage key.
    throw BadSetting(fmt::format("{}:{}: this is not valid TOML", source, error.source().begin.line));
  }

  Settings settings;
  for (const auto& [name, node] : table) {
    // The table is sorted by key, so of several faults the one reported is the first by name, not
    // by line.
    if (const char* fault = Assign(settings, name.str(), node)) {
      throw BadSetting(fmt::format("{}:{}: {} {}", source, name.source().begin.line, name.str(), fault));
    }
  }
  for (const Key& key : kKeys) {
    const char* value = key.variable ? std::getenv(key.variable) : nullptr;
    // A key without a variable passes an empty value, which has no fault, so the variable is never
    // null in the message.
    if (const char* fault = Assign(settings, key, value ? value : ""))
      throw BadSetting(fmt::format("{} {}", key.variable, fault));
  }

  // Paths are put straight behind both.
  ServerAddresses& addresses = settings.addresses;
  while (addresses.api_url.ends_with('/')) addresses.api_url.pop_back();
  // With both addresses empty, both stay empty, which leaves the blob address for UseLocalServer
  // to fill.
  if (addresses.blob_url.empty()) addresses.blob_url = addresses.api_url;
  // An API address that ends in two slashes has lost both by now; a blob address taken from it
  // gets exactly one back.
  if (!addresses.blob_url.empty() && !addresses.blob_url.ends_with('/')) addresses.blob_url += '/';
  return settings;
}

}  // namespace lyrabee
