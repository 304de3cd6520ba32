/*
 * Feeds short TOML texts to ParseSettings and checks what comes out. Bad texts go through FaultOf,
 * which turns the exception into its message, and good ones yield a Settings to compare. The
 * second argument is the name that messages quote.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace lyrabee {
namespace {

// An accepted text gives an empty string, which starts with none of the expected messages and so
// fails its case.
std::string FaultOf(const std::string& toml) {
  try {
    ParseSettings(toml, "s.toml");
  } catch (const BadSetting& fault) {
    return fault.what();
  }
  return "";
}

TEST(Settings, NameTheKeyAtFaultAndNeverItsValue) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nflavor = 'global'", "s.toml:2: flavor is not a setting"},
      {"flavour = 'secret'", "s.toml:1: flavour must be"},
      {"api_url = 5", "s.toml:1: api_url must be text"},
      {"api_url = 'http://secret.example'", "s.toml:1: api_url must be https"},
      {"api_url = 'http://127.0.0.1.secret.example'", "s.toml:1: api_url must be https"},
      {"api_url = 'http://localhost@secret.example'", "s.toml:1: api_url must be https"},
      {"blob_url = 'file:///secret'", "s.toml:1: blob_url must be an http"},
      {"storage_key = 'secret!'", "s.toml:1: storage_key must be Base64"},
      {"storage_key = secret", "s.toml:1: this is not valid TOML"},
  };
  for (const auto& [toml, expected] : cases) {
    EXPECT_TRUE(FaultOf(toml).starts_with(expected)) << toml << " gave " << FaultOf(toml);
    EXPECT_EQ(FaultOf(toml).find("secret"), std::string::npos);
  }
}

TEST(Settings, AreCompletedByTheEnvironmentAndTheLocalServer) {
  // The environment wins over the file, so "outer" replaces "inner". It is unset again before the
  // second parse could see it.
  setenv("LYRABEE_STORAGE_ACCOUNT", "outer", 1);
  const Settings remote = ParseSettings(
      "flavour = 'domestic'\napi_url = 'https://api.example/app/'\nstorage_account = 'inner'", "");
  unsetenv("LYRABEE_STORAGE_ACCOUNT");
  EXPECT_FALSE(remote.UsesLocalServer());
  EXPECT_EQ(remote.flavour, Container::VersionState::DOMESTIC);
  EXPECT_EQ(remote.addresses.api_url, "https://api.example/app");
  EXPECT_EQ(remote.addresses.storage_account, "outer");

  // An address from the file survives UseLocalServer, while the key left out here is filled in.
  Settings local = ParseSettings("blob_url = 'http://blobs.example'", "");
  ASSERT_TRUE(local.UsesLocalServer());
  local.UseLocalServer("http://127.0.0.1:9", "name", "a2V5");
  EXPECT_EQ(local.addresses.blob_url, "http://blobs.example/");
  EXPECT_EQ(local.addresses.storage_key, "a2V5");
}

}  // namespace
}  // namespace lyrabee
