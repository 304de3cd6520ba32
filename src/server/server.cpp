/*
 * Serves the course API, its pages, lesson packages and uploaded blobs over HTTP on the loopback
 * address. Construction takes the data folder, settles the storage key, binds the port and builds
 * the API on its database, then sets the routes and starts a listening thread. An API call goes
 * through ReadBody to the Api, and a lesson that the answer reports as in play has the package
 * builder prepare the one after it. Uploads pass a signature check on their way to the blob store.
 * Destruction stops the builder and the listener before the members go.
 */
#include "server/server.h"

#include <httplib.h>

#include "base/files.h"
#include "server/api.h"
#include "server/endpoints.h"
#include "server/folder_lock.h"
#include "server/lesson_packages.h"
#include "server/shared_key.h"

namespace lyrabee::server {
namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::string_view kDomesticBasePath = "/lb-webapp";
constexpr std::size_t kMaxTargetBytes = 1024;
constexpr std::size_t kMaxUploadBytes = std::size_t{256} * 1024 * 1024;

constexpr int kCreated = 201;
constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kTooLarge = 413;
constexpr int kTargetTooLong = 414;
constexpr int kServerError = 500;

// A key given in the options wins over the kept one. Either must decode here, since IsSignedBy
// takes the decoded key without checking it again.
StorageAccount WithKey(StorageAccount account, const std::string& data) {
  if (account.key.empty()) account.key = KeptStorageKey(data);
  if (!IsStorageKey(account.key)) throw std::invalid_argument("the storage key is not Base64");
  return account;
}

/// Takes the port and returns the address. Nothing is served yet.
std::string Bind(httplib::Server& http, int port) {
  // The library's default would let a second server share the port.
  http.set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(1);  // An idle connection would hold up the server's end.

  // The port that the system picked replaces the 0, so the returned address holds the real number.
  if (port == 0) {
    port = http.bind_to_any_port(kLoopback);
    if (port < 0) throw std::runtime_error("cannot listen on any port");
  } else if (!http.bind_to_port(kLoopback, port)) {
    throw std::runtime_error("cannot listen on port " + std::to_string(port));
  }
  return "http://" + std::string(kLoopback) + ":" + std::to_string(port);
}

/// The body; nothing when it is cut off or longer than `limit`. A long one is still read to its end, or the
/// sender would see a broken connection in place of the answer.
std::optional<std::string> ReadBody(const Request& request, const ContentReader& reader, std::size_t limit) {
  // The library reads multipart bodies through another form of the reader, so they count as having
  // no body.
  if (request.is_multipart_form_data()) return std::nullopt;
  std::string body;
  std::size_t total = 0;
  const bool whole = reader([&](const char* data, std::size_t size) {
    total += size;
    // Bytes past `limit` are counted but not kept, so memory stays within the limit while the
    // sender finishes. With a limit of 0, a 10-byte body gives nothing but an empty one still
    // gives an empty string.
    if (total <= limit) body.append(data, size);
    return total <= kMaxUploadBytes;
  });
  if (!whole || total > limit) return std::nullopt;
  return body;
}

Language LanguageOf(const Request& request) {
  return request.path.starts_with(kDomesticBasePath) ? Language::kKorean : Language::kEnglish;
}

void Send(Response& response, std::optional<std::string> content, const char* type,
          int otherwise = kNotFound) {
  if (!content) {
    response.status = otherwise;
    return;
  }
  response.body = std::move(*content);
  response.set_header("Content-Type", type);
}

}  // namespace

/// The routes, and the parts that they lead to.
class Server::Site {
 public:
  // Members are built in the order of their declarations, not of this list. The lock comes before
  // anything that touches the data folder, and `http_` before `blobs_`, whose origin is the
  // address that Bind returns.
  explicit Site(ServerOptions options)
      : options_(std::move(options)),
        lock_(options_.data),
        storage_(WithKey(options_.storage, options_.data)),
        blobs_(options_.data, Bind(http_, options_.port)),
        api_(options_.data + "/lyrabee.db", blobs_),
        packages_(options_.course_program.empty() ? files::ProgramFolder() + "/lyrabee-course"
                                                  : options_.course_program,
                  options_.package_cache) {
    // The routes must be complete before the listening thread starts to read them.
    Route();
    PrepareLessonAfter(api_.LastPlayedLesson());
    listener_ = std::jthread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();  // Until then it could not be stopped.
  }

  ~Site() {
    packages_.Stop();
    // This makes listen_after_bind return. Without it, joining the listener thread would never
    // end.
    http_.stop();
  }

  const std::string& Address() const { return blobs_.Origin(); }
  const StorageAccount& Storage() const { return storage_; }

 private:
  void Route() {
    // Routes are matched recursively, a stack frame or two for each character.
    http_.set_pre_routing_handler([](const Request& request, Response& response) {
      // A target of exactly 1024 bytes still passes; one of 1025 is answered with 414 before any
      // route is tried.
      if (request.target.size() <= kMaxTargetBytes) return httplib::Server::HandlerResponse::Unhandled;
      response.status = kTargetTooLong;
      return httplib::Server::HandlerResponse::Handled;
    });

    // The optional prefix stays out of the capture: "/lb-webapp/a" and "/a" both give "/a".
    // LanguageOf still sees the prefix in the full path.
    http_.Post("(?:/lb-webapp)?(/.*)", std::bind_front(&Site::CallApi, this));
    http_.Put("/.*", std::bind_front(&Site::Upload, this));
    // The back-reference makes folder and file agree: "/download/S2/S2-L07.zip" matches with "2"
    // and "07", while "S2/S3-L07.zip" does not.
    http_.Get(R"(/download/S(\d)/S\1-L(\d\d?)\.zip)", std::bind_front(&Site::SendPackage, this));
    http_.Get("/upload/.*", [this](const Request& request, Response& response) {
      Send(response, blobs_.Read(request.path), "application/octet-stream");
    });
    // The name is lower-case letters up to ".htm", so no path separator can reach the resource
    // lookup.
    http_.Get(R"((?:/lb-webapp)?/assets/([a-z]+\.htm))", [](const Request& request, Response& response) {
      const std::string folder = Phrase{"assets/server/en/", "assets/server/ko/"}.In(LanguageOf(request));
      Send(response, files::Read(files::Resource(folder + request.matches.str(1))),
           "text/html; charset=utf-8");
    });
    ServeResource("/resources/NetResultMessage.json", "assets/server/NetResultMessage.json",
                  "application/json");
    ServeResource(kWelcomeBannerPath, "server/welcome_banner.png", "image/png");
  }

  // The handler keeps the bare pointers, so the strings passed in must outlive the server, as
  // literals do. The file is read anew for each request.
  void ServeResource(const char* path, const char* resource, const char* type) {
    http_.Get(path, [=](const Request& /*request*/, Response& response) {
      Send(response, files::Read(files::Resource(resource)), type);
    });
  }

  void CallApi(const Request& request, Response& response, const ContentReader& reader) {
    const std::string path = request.matches.str(1);
    // A body that is cut off or too long is passed on as empty text, which leaves the answer to
    // the API.
    const std::string body = ReadBody(request, reader, Api::kMaxBodyBytes).value_or("");
    Api::Answer answer = api_.Handle({.path = path,
                                      .body = body,
                                      .session_id = request.get_header_value("Session-Id"),
                                      .language = LanguageOf(request),
                                      .time = options_.now()});
    if (!answer.session_id.empty()) response.set_header("Session-Id", answer.session_id);
    Send(response, std::move(answer.body), "application/json");
    // The check matters: an empty value would ask for the first lesson after every call that plays
    // nothing.
    if (answer.lesson_in_play) PrepareLessonAfter(answer.lesson_in_play);
  }

  void Upload(const Request& request, Response& response, const ContentReader& reader) const {
    // The signature covers headers and target but not the body itself, so it can be checked first.
    // An unsigned upload then gets a limit of 0 and none of its bytes are held.
    const bool allowed = IsSignedBy(storage_, request);
    const auto body = ReadBody(request, reader, allowed ? kMaxUploadBytes : 0);
    if (!allowed) {
      response.status = kForbidden;
    } else if (!BlobStore::IsBlobPath(request.path)) {
      response.status = kBadRequest;
    } else if (!body) {
      response.status = kTooLarge;
    } else {
      response.status = blobs_.Write(request.path, *body) ? kCreated : kServerError;
    }
  }

  void SendPackage(const Request& request, Response& response) {
    // The route lets through one or two digits, so stoi cannot throw, and "07" reads as 7. Numbers
    // outside the course are left to Exists.
    const LessonId id{std::stoi(request.matches.str(1)), std::stoi(request.matches.str(2))};
    if (id.Exists()) {
      Send(response, packages_.Fetch(id), "application/zip", kServerError);
    } else {
      response.status = kNotFound;
    }
  }

  /// The lesson being played is on the device already. Before any play, the first one comes next.
  void PrepareLessonAfter(std::optional<LessonId> played) {
    // Three cases: no play gives the default LessonId, a play gives its successor, and a play
    // without a successor prepares nothing.
    const std::optional<LessonId> next = played ? played->Next() : LessonId{};
    if (next && options_.prepare_lessons) packages_.Prepare(*next);
  }

  const ServerOptions options_;
  const FolderLock lock_;
  const StorageAccount storage_;
  httplib::Server http_;
  BlobStore blobs_;
  Api api_;
  LessonPackages packages_;
  std::jthread listener_;  // Last, so that it ends before the rest goes.
};

Server::Server(ServerOptions options) : site_(std::make_unique<Site>(std::move(options))) {}
// Defined here because the unique_ptr needs the complete Site to delete it.
Server::~Server() = default;

const std::string& Server::Address() const { return site_->Address(); }
const StorageAccount& Server::Storage() const { return site_->Storage(); }

}  // namespace lyrabee::server
