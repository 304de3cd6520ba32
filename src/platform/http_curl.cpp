/*
 * Performs one HTTP request with libcurl on the calling thread, and tells whether an address is
 * fit for a password. PerformHttp builds an Exchange, whose Run checks scheme and headers,
 * configures curl and drives the transfer in short polls. During these curl calls OnHeader, OnBody
 * and OnProgress, which gather the response, publish the progress and renew last_byte_, by which
 * Drive notices a silent host. Request, limits and progress are held by reference and must outlive
 * Run.
 */
#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>

#include "base/text.h"
#include "platform/http.h"

namespace lyrabee::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
/// How soon an abandoned or silent request is noticed.
constexpr int kPollMilliseconds = 20;
/// Answers are held in memory. The largest real one, a song video, is a small part of this.
constexpr std::size_t kMaxBodyBytes = std::size_t{512} * 1024 * 1024;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

/// One part of an address, in lower case; empty when the address is malformed or has no scheme.
std::string UrlPart(const std::string& url, CURLUPart which) {
  const Owned<CURLU, &curl_url_cleanup> parsed(curl_url());
  char* part = nullptr;
  // curl would read the address only up to a NUL byte, so one that holds such a byte counts as
  // malformed instead of being judged by its first part.
  if (url.find('\0') != std::string::npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
      curl_url_get(parsed.get(), which, &part, 0) != CURLUE_OK) {
    return {};
  }
  // The text belongs to curl and is released with curl_free once the lower-case copy is made.
  const Owned<char, &curl_free> owned(part);
  return text::ToLower(part);
}

bool IsLoopback(const std::string& url) {
  const std::string host = UrlPart(url, CURLUPART_HOST);
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  // curl never asks a name server for these.
  return host == "[::1]" || host == "localhost" || host.ends_with(".localhost");
}

std::string ErrorText(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return {};
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:  // Connecting is all that curl is asked to time.
      return std::string(kCannotConnect);
    default:
      return curl_easy_strerror(code);
  }
}

/// One request and its answer.
class Exchange {
 public:
  Exchange(const HttpRequest& request, const HttpLimits& limits, HttpProgress& progress)
      : request_(request), limits_(limits), progress_(progress) {}

  HttpResponse Run() {
    const std::string scheme = UrlPart(request_.url, CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return {.error = "Not an http or https address"};
    if (!ListHeaders()) return {.error = "A header holds a line break"};
    Configure();

    const Owned<CURLM, &curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), easy_.get());
    response_.error = Drive(multi.get());
    // The easy handle has to leave the multi handle before either is cleaned up; multi goes at the
    // end of Run, easy_ with the Exchange.
    curl_multi_remove_handle(multi.get(), easy_.get());

    long status = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    response_.status = static_cast<int>(status);
    // An error of the transfer itself is kept in preference to the status. An answer of 404 gets
    // an error text but keeps its headers and body.
    if (response_.Ok() && status / 100 != 2) response_.error = fmt::format("HTTP status {}", status);
    return std::move(response_);
  }

 private:
  void AddHeaderLine(const std::string& line) {
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }

  bool ListHeaders() {
    for (const auto& [name, value] : request_.headers) {
      // Values come from answers too, and must not be able to add lines of their own.
      if ((name + value).find_first_of("\r\n") != std::string::npos) return false;
      // To curl "Name:" means "leave it out", and "Name;" "send it empty".
      AddHeaderLine(value.empty() ? name + ";" : name + ": " + value);
    }
    // Without this, curl may announce a large body with "Expect: 100-continue" and wait for the
    // server's consent before sending it.
    AddHeaderLine("Expect:");
    return true;
  }

  // curl_easy_setopt is variadic and converts nothing, so callers must pass exactly the type that
  // the option expects, such as 1L for a long.
  void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

  void Configure() {
    Set(CURLOPT_URL, request_.url.c_str());
    // curl copies the address but not this list, so headers_ must live until the transfer ends.
    Set(CURLOPT_HTTPHEADER, headers_.get());
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connect.count()));
    // Keeps curl from using signals for its timeouts, which does not go with several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    if (IsLoopback(request_.url)) Set(CURLOPT_PROXY, "");

    if (request_.method == "GET" || request_.method == "HEAD") {
      Set(CURLOPT_NOBODY, request_.method == "HEAD" ? 1L : 0L);
      Set(CURLOPT_FOLLOWLOCATION, 1L);
      Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    } else {
      // This changes only the method's name, so a PUT travels by the same path as a POST.
      // Redirects stay off here, and a 3xx answer ends as an error.
      Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
      // With the size given, zero bytes in the body are sent like any others. curl does not copy
      // the body.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }

    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, this);
    // curl calls the progress function only when this is 0.
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  /// Runs the transfer to its end and returns its error text.
  std::string Drive(CURLM* multi) {
    while (!progress_.abandoned) {
      int count = 0;
      if (const CURLMcode code = curl_multi_perform(multi, &count); code != CURLM_OK) {
        return curl_multi_strerror(code);
      }
      if (const CURLMsg* finished = curl_multi_info_read(multi, &count))
        return ErrorText(finished->data.result);
      // The clock starts with the Exchange, so connecting counts as silence too. By default the 10
      // seconds for connecting run out before these 30.
      if (SteadyClock::now() - last_byte_ > limits_.silence) return "The host stopped answering";
      // Returns early when there is traffic, and otherwise soon enough to look at the abandoned
      // flag again.
      curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    return "Abandoned";
  }

  static std::size_t OnHeader(char* data, std::size_t /*one*/, std::size_t size, Exchange* self) {
    self->last_byte_ = SteadyClock::now();
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
      self->response_.headers.clear();  // Those of a redirect.
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
      self->response_.headers.emplace_back(line.substr(0, colon), text::Trim(line.substr(colon + 1)));
    }
    return size;
  }

  static std::size_t OnBody(char* data, std::size_t /*one*/, std::size_t size, Exchange* self) {
    self->last_byte_ = SteadyClock::now();
    // Taking fewer bytes than offered makes curl stop with a write error, so an oversized answer
    // fails rather than passing as a shortened one.
    if (self->response_.body.size() + size > kMaxBodyBytes) return 0;
    self->response_.body.append(data, size);
    return size;
  }

  static int OnProgress(Exchange* self, curl_off_t to_receive, curl_off_t received, curl_off_t to_send,
                        curl_off_t sent) {
    // An upload may bring no answer for a long time, so bytes that leave renew the clock as well.
    if (std::exchange(self->sent_, sent) != sent) self->last_byte_ = SteadyClock::now();
    const bool uploads = !self->request_.body.empty();
    // The total is 0 while the size is unknown. The fraction then keeps its value instead of being
    // divided by 0.
    if (const curl_off_t total = uploads ? to_send : to_receive; total > 0) {
      self->progress_.fraction = static_cast<float>(uploads ? sent : received) / static_cast<float>(total);
    }
    return 0;
  }

  const HttpRequest& request_;
  const HttpLimits& limits_;
  HttpProgress& progress_;
  HttpResponse response_;
  SteadyClock::time_point last_byte_ = SteadyClock::now();
  curl_off_t sent_ = 0;
  Owned<curl_slist, &curl_slist_free_all> headers_;
  Owned<CURL, &curl_easy_cleanup> easy_{curl_easy_init()};
};

}  // namespace

HttpResponse PerformHttp(const HttpRequest& request, const HttpLimits& limits, HttpProgress* progress) {
  // Runs once, even if several threads arrive together. A failure is kept and returned to every
  // later request.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (started != CURLE_OK) return {.error = ErrorText(started)};
  // Takes the writes when the caller passes no progress, so Exchange need not check for null.
  HttpProgress unwatched;
  return Exchange(request, limits, progress != nullptr ? *progress : unwatched).Run();
}

bool IsPrivateChannel(const std::string& url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  // A malformed address has an empty scheme and so gives false.
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

}  // namespace lyrabee::platform
