#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lyrabee::platform {

class WorkQueue;

/// Names and values, in the order in which they travel. An empty value is sent like any other.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first header of that name, whatever its letter case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

struct HttpRequest {
  std::string method;
  std::string url;
  HttpHeaders headers;
  std::string body;

  static HttpRequest Get(std::string url, HttpHeaders headers = {});
  static HttpRequest Head(std::string url);
  static HttpRequest Post(std::string url, HttpHeaders headers, std::string body);
  static HttpRequest Put(std::string url, HttpHeaders headers, std::string body);
};

/// The error of a refused connection, an unknown host, or one that does not answer the call in time.
inline constexpr std::string_view kCannotConnect = "Cannot connect to destination host";

struct HttpResponse {
  int status = 0;
  HttpHeaders headers;
  std::string body;
  /// Empty on success. Any status outside 200 to 299 is an error too.
  std::string error;

  bool Ok() const { return error.empty(); }
  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

/// There is no limit on the total time, so a slow download finishes while a stalled one does not hang.
struct HttpLimits {
  std::chrono::milliseconds connect = std::chrono::seconds(10);
  std::chrono::milliseconds silence = std::chrono::seconds(30);
};

/// What the main loop and the thread of a running request share.
struct HttpProgress {
  std::atomic<float> fraction = 0;
  std::atomic<bool> abandoned = false;
};

/// Performs a request on the calling thread. Only http and https are spoken, also after a redirect, and
/// certificates are verified. Only GET and HEAD follow redirects: a body may hold a password.
HttpResponse PerformHttp(const HttpRequest& request, const HttpLimits& limits = {},
                         HttpProgress* progress = nullptr);

/// True for https, and for plain http that stays on this machine: where a password may be sent.
bool IsPrivateChannel(const std::string& url);

/// Percent-encodes every byte of a path but "/" and those that never need it.
std::string EncodeUrlPath(std::string_view path);

/// A request on its way, as the main loop sees it. Dropping it abandons the request.
class HttpTransfer {
 public:
  HttpTransfer(HttpTransfer&&) = default;
  HttpTransfer& operator=(HttpTransfer&&) = delete;
  ~HttpTransfer();

  /// Turns true only while the work queue delivers, so never within the call that sent the request.
  bool IsDone() const { return state_->done; }
  /// From 0 to 1: of the upload for a request with a body, else of the download.
  float Progress() const;
  /// Empty until the request is done. The body may be moved out.
  HttpResponse& Response() const { return state_->response; }

 private:
  friend class HttpClient;

  struct State {
    HttpProgress progress;
    HttpResponse response;
    bool done = false;
    bool shows_progress = true;
  };

  HttpTransfer() = default;

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Sends requests off the main loop. They are tasks of the work queue, so whoever waits for that to be idle
/// waits for them too.
class HttpClient {
 public:
  /// When `repeatable`, requests go out one after the other and show no progress before they are done.
  HttpClient(WorkQueue& work, bool repeatable);
  ~HttpClient();

  [[nodiscard]] HttpTransfer Send(HttpRequest request);

  HttpLimits limits;

  /// Sees every request as it is sent.
  std::function<void(const HttpRequest&)> on_send;

 private:
  struct Turn;

  WorkQueue& work_;
  bool repeatable_;
  std::shared_ptr<Turn> last_turn_;
};

}  // namespace lyrabee::platform
