#pragma once

#include <fmt/core.h>

#include "base/files.h"
#include "core/account/account_manager.h"
#include "core/net/network_manager.h"
#include "core/net/version_manager.h"
#include "core_support/core_fixture.h"
#include "support/scripted_proxy.h"

namespace lyrabee::test {

using Calls = std::vector<std::string>;

/// An app whose API and blob store are both a scripted proxy with no server behind it.
class NetFixture : public CoreFixture {
 protected:
  NetFixture() { PointAt(proxy.Address()); }

  static void PointAt(const std::string& address) {
    Addresses().api_url = address;
    Addresses().blob_url = address + "/";
  }

  static Container::ServerAddresses& Addresses() { return Container::VersionManager::Instance().Addresses; }
  static void SetFlavour(Container::VersionState flavour) {
    Container::VersionManager::Instance().Ver = flavour;
  }
  static Container::NetworkManager& Net() { return Container::NetworkManager::Instance(); }
  static Container::AccountManager& Account() { return Container::AccountManager::Instance(); }

  /// An action that adds `name` and its argument to the shell's `calls`.
  template <class Value>
  Action<Value> NoteWith(std::string name) {
    return Do<Value>(
        [this, name](Value value) { shell->calls.push_back(fmt::format("{} {}", name, value)); });
  }

  ScriptedProxy proxy;
};

}  // namespace lyrabee::test
