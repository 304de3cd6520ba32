/*
 * Sends HTTP requests through the work queue and gives the caller an HttpTransfer to watch. The
 * transfer and the two callbacks of its task share one State: the first callback performs the
 * request, the second stores the response and sets done. Destroying the transfer only raises a
 * flag that the running request looks at.
 */
#include "platform/http.h"

#include <fmt/core.h>

#include <latch>

#include "base/text.h"
#include "platform/work_queue.h"

namespace lyrabee::platform {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (text::EqualsIgnoringCase(key, name)) return value;
  }
  return std::nullopt;
}

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
  return {"GET", std::move(url), std::move(headers), {}};
}

HttpRequest HttpRequest::Head(std::string url) { return {"HEAD", std::move(url), {}, {}}; }

HttpRequest HttpRequest::Post(std::string url, HttpHeaders headers, std::string body) {
  return {"POST", std::move(url), std::move(headers), std::move(body)};
}

HttpRequest HttpRequest::Put(std::string url, HttpHeaders headers, std::string body) {
  return {"PUT", std::move(url), std::move(headers), std::move(body)};
}

std::string EncodeUrlPath(std::string_view path) {
  constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~/";
  std::string encoded;
  for (const char c : path) {
    if (kPlain.find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      // Goes byte by byte, so é in UTF-8 becomes %C3%A9. The cast keeps bytes above 127 from being
      // written as negative numbers.
      encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return encoded;
}

HttpTransfer::~HttpTransfer() {
  // A transfer that was moved from has no state, and must not abandon the request its successor
  // now holds.
  if (state_) state_->progress.abandoned = true;
}

float HttpTransfer::Progress() const {
  if (IsDone()) return 1;
  return state_->shows_progress ? state_->progress.fraction.load() : 0;
}

struct HttpClient::Turn {
  std::latch over{1};
};

HttpClient::HttpClient(WorkQueue& work, bool repeatable) : work_(work), repeatable_(repeatable) {}
HttpClient::~HttpClient() = default;

HttpTransfer HttpClient::Send(HttpRequest request) {
  if (on_send) on_send(request);

  HttpTransfer transfer;
  const auto state = transfer.state_;
  state->shows_progress = !repeatable_;
  const auto turn = std::make_shared<Turn>();
  // Makes a chain: the third request waits for the second, and that one for the first.
  const auto earlier = repeatable_ ? std::exchange(last_turn_, turn) : nullptr;

  work_.Compute(
      [state, turn, earlier, request = std::move(request), limits = limits] {
        if (earlier) earlier->over.wait();
        HttpResponse response = PerformHttp(request, limits, &state->progress);
        // Lets the next request start without waiting until this response is delivered.
        turn->over.count_down();
        return response;
      },
      [state](HttpResponse response) {
        state->response = std::move(response);
        state->done = true;
      });
  return transfer;
}

}  // namespace lyrabee::platform
