#pragma once

#include <gmock/gmock.h>

#include "platform/clock.h"
#include "server/server.h"
#include "support/api_client.h"
#include "support/temp_dir.h"

namespace lyrabee::test {

constexpr int kOk = 1;

/// Test bodies read best as they look on the wire.
inline Json operator""_json(const char* text, std::size_t size) { return Json::Parse({text, size}).value(); }

/// A server in this process, on a clock that starts on Thursday, 5 March 2026.
class ServerTest : public testing::Test {
 protected:
  ServerTest() {
    clock.Set(platform::ToTimePoint({.year = 2026, .month = 3, .day = 5, .hour = 9}));
    options.now = [this] { return clock.Now(); };
    server.emplace(options);
  }

  /// Brings the server up again on the same data and another port.
  void Restart() {
    const std::string before = server->Address();
    while (server->Address() == before) server.emplace(options);
  }

  ApiClient Device(const std::string& id) const { return ApiClient(server->Address(), id); }

  ApiClient Guest(const std::string& device) const {
    ApiClient client = Device(device);
    client.JoinAsGuest();
    return client;
  }

  ApiClient Returning(const std::string& device) const {
    ApiClient client = Device(device);
    client.Resume();
    return client;
  }

  static platform::HttpResponse Fetch(const std::string& address) {
    return platform::PerformHttp(platform::HttpRequest::Get(address));
  }

  TempDir folder;
  platform::Clock clock;
  server::ServerOptions options{.data = folder / "server"};
  std::optional<server::Server> server;
};

}  // namespace lyrabee::test
