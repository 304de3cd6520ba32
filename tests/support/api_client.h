#pragma once

#include <string>

#include "base/json.h"
#include "platform/http.h"

namespace lyrabee::test {

/// Talks to a course server as one device would, without the app: to test the server, and to give a journey
/// an account with some history. With the default device, the app on a simulated machine finds that account.
class ApiClient {
 public:
  explicit ApiClient(std::string address, std::string device = "simulated-device")
      : address(std::move(address)), device(std::move(device)) {}

  /// The answer; null when there was none, or its status was not 200.
  Json PostText(const std::string& path, std::string body);
  /// Adds `user` as "userIdx" unless the body has one.
  Json Post(const std::string& path, Json body = Json::Object());
  int CodeOf(const std::string& path, Json body = Json::Object());

  /// Opens a session, and returns the account that this device last used.
  int StartSession();

  /// The join and login records with every field present, and `fields` filled in.
  Json JoinRecord(const Json& fields) const;
  Json LoginRecord(const Json& fields) const;

  // These open a session and end signed in.
  void JoinAsGuest();
  void JoinByEmail(const std::string& email, const std::string& password);
  /// Signs in as the device's last account, as the app does when it is started again.
  void Resume();

  /// A drawn avatar, or a photo avatar when there is a picture's address. Returns its index.
  int MakeAvatar(const std::string& name, const std::string& picture = "");
  /// `act` counts from 1. Returns the play's index.
  int StartPlay(int step, int lesson, int act, int stage = 0);
  /// Returns the result code.
  int EndPlay(int play, int points, int next_stage = 0);

  /// A signed upload to `path`, such as "/upload/Profile/a.png". `key` is Base64.
  platform::HttpResponse Upload(const std::string& path, const std::string& content,
                                const std::string& key) const;

  std::string address;
  std::string device;
  std::string session;
  int user = 0;

 private:
  void Join(const Json& fields);
};

}  // namespace lyrabee::test
