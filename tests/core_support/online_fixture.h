#pragma once

#include "core/account/account_manager.h"
#include "core/net/network_manager.h"
#include "core_support/content_fixture.h"
#include "server/server.h"
#include "support/scripted_proxy.h"

namespace lyrabee::test {

/// The core services in front of the real server, over HTTP. The proxy between them can answer in its place.
class OnlineFixture : public ContentFixture {
 protected:
  OnlineFixture();

  /// Gives this device a guest account with one avatar, and signs in to it as the app's start does.
  void SignIn();

  /// Lets a frame pass, and gives "path body" of each request since the last call.
  std::vector<std::string> Sent();

  server::Server server{{.data = dir / "server"}};
  ScriptedProxy proxy{server.Address()};
  Container::AccountManager& account = Container::AccountManager::Instance();
};

}  // namespace lyrabee::test
