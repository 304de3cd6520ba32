/*
 * Accepts connections on a loopback port and answers each in a task of its own, so a held reply
 * does not block other requests. A request is read whole, recorded and matched to a rule under one
 * lock, then perhaps forwarded, held, and at last answered or dropped. The test's thread adds
 * rules and collects requests under the same lock. Each connection carries one request and is then
 * closed.
 */
#include "support/scripted_proxy.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <future>
#include <list>
#include <mutex>
#include <thread>

#include "base/text.h"

namespace lyrabee::test {
namespace {

using platform::HttpRequest;

// How often a held reply looks whether it has been released.
constexpr int kPollMilliseconds = 5;
constexpr std::string_view kEndOfHead = "\r\n\r\n";

bool Receive(int socket, std::string& received) {
  std::array<char, 65536> bytes{};
  const ssize_t count = recv(socket, bytes.data(), bytes.size(), 0);
  if (count > 0) received.append(bytes.data(), count);
  return count > 0;
}

// Gives nothing when the client leaves early or the first line is not three words. Lines are split
// at '\n' and keep their '\r', which `Trim` takes off the header values. The body's size comes
// from "Content-Length" alone.
std::optional<HttpRequest> ReadRequest(int socket) {
  std::string received;
  while (!text::Contains(received, kEndOfHead)) {
    if (!Receive(socket, received)) return std::nullopt;
  }
  const std::size_t head_size = received.find(kEndOfHead);
  const std::vector<std::string> lines = text::Split(received.substr(0, head_size), '\n');
  const std::vector<std::string> words = text::Split(lines[0], ' ');
  if (words.size() != 3) return std::nullopt;

  // What arrived behind the head is already the start of the body.
  HttpRequest request{words[0], words[1], {}, received.substr(head_size + kEndOfHead.size())};
  for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
    const std::size_t colon = line->find(':');
    request.headers.emplace_back(line->substr(0, colon), text::Trim(line->substr(colon + 1)));
  }
  const std::size_t length =
      std::stoul(platform::FindHeader(request.headers, "Content-Length").value_or("0"));
  while (request.body.size() < length) {
    if (!Receive(socket, request.body)) return std::nullopt;
  }
  return request;
}

void SendReply(int socket, const Reply& reply, bool head_only) {
  std::string message = fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\n", reply.status);
  for (const auto& [name, value] : reply.headers) message += fmt::format("{}: {}\r\n", name, value);
  // The length is that of the full body even when the reply is cut: of "abcdef" only "abc" is sent
  // with a length of 6, so the client can tell that the rest is missing.
  if (!platform::FindHeader(reply.headers, "Content-Length")) {
    message += fmt::format("Content-Length: {}\r\n", reply.body.size());
  }
  message += "\r\n";
  if (!head_only) message += reply.body.substr(0, reply.cut ? reply.body.size() / 2 : reply.body.size());
  // Without MSG_NOSIGNAL, a client that has already gone would end the whole test process with
  // SIGPIPE.
  send(socket, message.data(), message.size(), MSG_NOSIGNAL);
}

void FillFromServer(Reply& reply, HttpRequest request, const std::string& upstream) {
  request.url = upstream + request.url;
  // This header names the proxy, not the server that the request now goes to.
  std::erase_if(request.headers, [](const auto& header) { return header.first == "Host"; });
  platform::HttpResponse response = platform::PerformHttp(request);
  // Status 0 stands for no answer at all, which is passed on as a closed connection.
  reply.hang_up = response.status == 0;
  reply.status = response.status;
  reply.body = std::move(response.body);
  if (reply.result_code) {
    reply.body = Json::Parse(reply.body).value_or(Json()).Set("resultCode", *reply.result_code).Dump();
  }
  if (const auto id = response.Header("Session-Id")) reply.headers.emplace_back("Session-Id", *id);
  // A HEAD answer has no body to measure, so `SendReply` would announce 0. For other methods the
  // length is counted afresh, since the body may have changed above.
  if (const auto length = response.Header("Content-Length"); length && request.method == "HEAD") {
    reply.headers.emplace_back("Content-Length", *length);
  }
}

}  // namespace

Reply Reply::Code(int code, const std::string& message, Json keys) {
  return Body(keys.Set("resultCode", code).Set("resultMessage", message).Dump());
}

Reply Reply::WithHeader(std::string name, std::string value) const {
  Reply reply = *this;
  reply.headers.emplace_back(std::move(name), std::move(value));
  return reply;
}

Reply Reply::Held() const {
  Reply reply = *this;
  reply.held = true;
  return reply;
}

Reply Reply::Cut() const {
  Reply reply = *this;
  reply.cut = true;
  return reply;
}

// The accepting thread, the connection tasks and the test's thread share this state. `mutex`
// guards the rules and requests, `released` is atomic, and `address` is set before the thread
// starts.
class ScriptedProxy::Listener {
 public:
  struct Rule {
    std::string path_end;
    Reply reply;
  };

  explicit Listener(std::string upstream) : upstream_(std::move(upstream)) {
    // The port is left at 0, so the system picks a free one, and `getsockname` reads it back for
    // the address.
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    if (bind(socket_, name, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, name, &size) != 0) {
      throw std::runtime_error("the proxy cannot listen");
    }
    address = fmt::format("http://127.0.0.1:{}", ntohs(local.sin_port));
    acceptor_ = std::jthread([this] { Accept(); });
  }

  // The order matters. Setting `released` frees held replies, and `shutdown` wakes the blocked
  // `accept4`; without these the join could wait forever. The socket is closed last, so its number
  // cannot be reused while the thread still accepts on it.
  ~Listener() {
    released = true;
    shutdown(socket_, SHUT_RDWR);
    acceptor_.join();
    close(socket_);
  }

  std::string address;
  std::atomic<bool> released = false;

  std::mutex mutex;
  // `Once` appends here, so the oldest fitting rule is used first. `Always` puts new rules at the
  // front of its list, so the newest wins.
  std::list<Rule> once;
  std::list<Rule> always;
  std::vector<HttpRequest> requests;

 private:
  void Accept() {
    // The future of `std::async` waits for its task when destroyed. Leaving this function
    // therefore waits for the open connections, and none outlives the listener. Only finished ones
    // are removed in the loop, so accepting never stalls.
    std::list<std::future<void>> connections;
    for (int client = 0; (client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      connections.remove_if([](const auto& each) {
        return each.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
      });
      connections.push_back(std::async(std::launch::async, [this, client] {
        Serve(client);
        close(client);
      }));
    }
  }

  void Serve(int client) {
    const std::optional<HttpRequest> request = ReadRequest(client);
    if (!request) return;
    Reply reply = TakeReplyTo(*request);
    // Forwarding comes before holding: the server has already handled the request while the client
    // still waits for the answer.
    if (reply.forward) FillFromServer(reply, *request, upstream_);

    pollfd client_gone{.fd = client, .events = POLLRDHUP};
    while (reply.held && !released) {
      // Doubles as the pause between looks at `released`. A client that closes its end makes
      // `poll` return at once, and the reply is dropped.
      if (poll(&client_gone, 1, kPollMilliseconds) > 0) return;
    }
    if (!reply.hang_up) SendReply(client, reply, request->method == "HEAD");
  }

  // Records the request whether or not a rule fits. A `once` rule goes before an `always` rule and
  // is used up in the same locked step, so two simultaneous requests cannot both get it. The match
  // is on the end of the whole url, including any query.
  Reply TakeReplyTo(const HttpRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    const auto fits = [&](const Rule& rule) { return request.url.ends_with(rule.path_end); };
    if (const auto rule = std::find_if(once.begin(), once.end(), fits); rule != once.end()) {
      Reply reply = std::move(rule->reply);
      once.erase(rule);
      return reply;
    }
    if (const auto rule = std::find_if(always.begin(), always.end(), fits); rule != always.end())
      return rule->reply;
    return upstream_.empty() ? Reply::Status(404) : Reply::Forward();
  }

  const std::string upstream_;
  // SOCK_CLOEXEC keeps programs started by the tests from inheriting the socket and holding the
  // port open.
  const int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::jthread acceptor_;
};

ScriptedProxy::ScriptedProxy(std::string upstream)
    : listener_(std::make_unique<Listener>(std::move(upstream))) {}
// Defined here because destroying the `unique_ptr` needs the complete `Listener`, which the header
// only declares.
ScriptedProxy::~ScriptedProxy() = default;

const std::string& ScriptedProxy::Address() const { return listener_->address; }

void ScriptedProxy::Once(std::string path_end, Reply reply) {
  const std::scoped_lock lock(listener_->mutex);
  listener_->once.push_back({std::move(path_end), std::move(reply)});
}

void ScriptedProxy::Always(std::string path_end, Reply reply) {
  const std::scoped_lock lock(listener_->mutex);
  listener_->always.push_front({std::move(path_end), std::move(reply)});
}

// Nothing sets this back, so replies marked as held afterwards go out at once.
void ScriptedProxy::Release() { listener_->released = true; }

std::vector<HttpRequest> ScriptedProxy::TakeRequests() {
  const std::scoped_lock lock(listener_->mutex);
  return std::exchange(listener_->requests, {});
}

}  // namespace lyrabee::test
