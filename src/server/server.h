#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/storage_account.h"

namespace lyrabee::server {

struct ServerOptions {
  /// Holds the database, the uploads and the storage key. Only one server at a time can use it.
  std::string data;

  /// 0 takes a free one.
  int port = 0;

  /// Without a key, a random one is made once and kept in `data`.
  StorageAccount storage;

  /// Called from the server's threads.
  std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;

  /// Where built lesson packages are kept; empty for the user's cache folder.
  std::string package_cache;

  /// The program that builds them; empty for the lyrabee-course beside the running program.
  std::string course_program;

  /// Builds the lesson that is likely to be opened next ahead of time, at low priority.
  bool prepare_lessons = false;
};

/// The course API, its pages and the blob store, on one loopback address. It serves on threads of its own
/// from construction to destruction.
class Server {
 public:
  /// Throws `std::exception` with a one-line reason when the folder or the port cannot be had.
  explicit Server(ServerOptions options);
  ~Server();

  /// "http://127.0.0.1:PORT"
  const std::string& Address() const;

  /// What uploads must be signed with.
  const StorageAccount& Storage() const;

 private:
  class Site;
  std::unique_ptr<Site> site_;
};

}  // namespace lyrabee::server
