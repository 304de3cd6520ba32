#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/json.h"
#include "platform/http.h"

namespace lyrabee::test {

/// An address at which connections are refused.
inline const std::string kUnreachable = "http://127.0.0.1:1";

/// What the proxy does with a request.
struct Reply {
  /// Status 200 with any text, JSON or not.
  static Reply Body(std::string body) { return {.body = std::move(body)}; }
  /// An API answer of that code. `keys` are added to it.
  static Reply Code(int code, const std::string& message = "", Json keys = Json::Object());
  static Reply Status(int status) { return {.status = status}; }
  /// The server's own answer.
  static Reply Forward() { return {.forward = true}; }
  /// The server's own answer, with its "resultCode" replaced.
  static Reply ForwardAs(int code) { return {.forward = true, .result_code = code}; }
  /// Says nothing until the client gives up or `Release` is called, and then hangs up.
  static Reply Stall() { return HangUp().Held(); }
  static Reply HangUp() { return {.hang_up = true}; }

  Reply WithHeader(std::string name, std::string value) const;
  /// The same, sent only once `Release` is called.
  Reply Held() const;
  /// The same, but the connection breaks half-way through the body.
  Reply Cut() const;

  int status = 200;
  platform::HttpHeaders headers;
  std::string body;
  bool forward = false;
  std::optional<int> result_code;
  bool hang_up = false;
  bool held = false;
  bool cut = false;
};

/// Stands between the app and a server, to give the answers that a sound server never does. It speaks HTTP
/// on bare sockets, so it sees requests exactly as they were sent. Point `api_url` and `blob_url` at it.
class ScriptedProxy {
 public:
  /// What is not scripted goes on to `upstream`; without one it gets status 404.
  explicit ScriptedProxy(std::string upstream = "");
  ~ScriptedProxy();

  /// "http://127.0.0.1:PORT"
  const std::string& Address() const;

  /// Answers the next request whose path ends in `path_end` ("" fits all). Several are used in order.
  void Once(std::string path_end, Reply reply);
  /// Answers every such request that no `Once` takes. The latest that fits wins.
  void Always(std::string path_end, Reply reply);

  /// Lets the replies go that are held now, and those still to be held.
  void Release();

  /// The requests since the last call, with the path as their `url`.
  std::vector<platform::HttpRequest> TakeRequests();

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace lyrabee::test
