#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string_view>

#include "server/call.h"

namespace lyrabee::server {

/// The course API without its transport: checks who is asking, then runs the endpoint as one transaction.
/// Requests from several threads take turns.
class Api {
 public:
  /// No request of the app comes near this; a longer body is handed in as an empty one, and so refused.
  static constexpr std::size_t kMaxBodyBytes = std::size_t{64} * 1024;

  struct Request {
    std::string_view path;
    std::string_view body;
    std::string session_id;
    Language language = Language::kEnglish;
    std::chrono::system_clock::time_point time;
  };

  struct Answer {
    std::string body;
    std::string session_id;  ///< Set when the request opened a session.
    std::optional<LessonId> lesson_in_play;
  };

  Api(const std::string& database_file, BlobStore& blobs);

  Answer Handle(const Request& request);

  /// The lesson that anyone last played; none before the first play.
  std::optional<LessonId> LastPlayedLesson();

 private:
  struct Endpoint;
  static const Endpoint* FindEndpoint(std::string_view path);

  Answer Run(const Endpoint& endpoint, const Request& request);
  void RemoveUnused(const std::vector<std::string>& uploads);

  std::mutex mutex_;
  Database db_;
  BlobStore& blobs_;
  std::map<std::string, Session> sessions_;
};

}  // namespace lyrabee::server
