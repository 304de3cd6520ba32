/*
 * Sends JSON requests and keeps the two things that tie them together: the session id from the
 * answers and the account index in `user`. The JSON calls all end in `PostText`, which sends and
 * renews the session, mostly by way of `Post`, which adds the account. Signing in takes a fixed
 * order: start a session, learn the account index, then log in with it. `Upload` stands apart and
 * proves itself with a signature instead of the session.
 */
#include "support/api_client.h"

#include <fmt/core.h>

#include "platform/crypto.h"

namespace lyrabee::test {
namespace {

using platform::HttpRequest;

// Fields replace defaults of the same name, and unknown ones are added, so a test can also send
// keys that the record lacks.
Json Filled(Json record, const Json& fields) {
  for (const auto& [key, value] : fields.Members()) record.Set(key, value);
  return record;
}

}  // namespace

Json ApiClient::PostText(const std::string& path, std::string body) {
  const platform::HttpResponse response = platform::PerformHttp(HttpRequest::Post(
      address + path, {{"Content-Type", "application/json"}, {"Session-Id", session}}, std::move(body)));
  // An answer without the header leaves the session as it was. This comes before the status check,
  // so a refused request can renew the session too.
  session = response.Header("Session-Id").value_or(session);
  return response.status == 200 ? Json::Parse(response.body).value_or(Json()) : Json();
}

Json ApiClient::Post(const std::string& path, Json body) {
  // A "userIdx" of 0 counts as present. `LoginRecord` has one, so callers must fill in the real
  // index there; `user` would not replace it.
  if (!body.Has("userIdx")) body.Set("userIdx", user);
  return PostText(path, body.Dump());
}

int ApiClient::CodeOf(const std::string& path, Json body) {
  return Post(path, std::move(body))["resultCode"].AsInt();
}

// Leaves `user` alone: `Resume` stores the returned index, while `Join` ignores it and takes the
// one from the join answer.
int ApiClient::StartSession() {
  return Post("/session/start", Json::Object({{"deviceId", device}}))["userIdx"].AsInt();
}

Json ApiClient::JoinRecord(const Json& fields) const {
  return Filled(Json::Object({{"password", ""},
                              {"name", "guest"},
                              {"email", ""},
                              {"sns", ""},
                              {"snsUserKey", ""},
                              {"deviceId", device},
                              {"marketingAgreeYn", 0}}),
                fields);
}

Json ApiClient::LoginRecord(const Json& fields) const {
  return Filled(Json::Object({{"userEmail", ""},
                              {"userIdx", 0},
                              {"userPassword", ""},
                              {"sns", ""},
                              {"snsUserKey", ""},
                              {"deviceId", device}}),
                fields);
}

// The session comes first so that the join and the login carry its id. The login names the account
// by index and leaves the password empty, even for an account joined by email.
void ApiClient::Join(const Json& fields) {
  StartSession();
  user = Post("/player/join", JoinRecord(fields))["userIdx"].AsInt();
  Post("/session/login", LoginRecord(Json::Object({{"userIdx", user}})));
}

// All identifying fields derive from the device, so guests on different devices have different
// records.
void ApiClient::JoinAsGuest() {
  Join(Json::Object({{"email", device + "@guest.invalid"}, {"sns", "T"}, {"snsUserKey", device}}));
}

void ApiClient::JoinByEmail(const std::string& email, const std::string& password) {
  Join(Json::Object({{"email", email}, {"password", password}, {"name", "Parent"}}));
}

void ApiClient::Resume() {
  user = StartSession();
  Post("/session/login", LoginRecord(Json::Object({{"userIdx", user}})));
}

int ApiClient::MakeAvatar(const std::string& name, const std::string& picture) {
  const Json avatar = Json::Object({{"avatarName", name},
                                    {"character", picture.empty() ? 1 : 3},
                                    {"head", 0},
                                    {"face", 0},
                                    {"body", 0},
                                    {"imgUrl", picture}});
  return Post("/player/make-avatar", avatar)["avatarIdx"].AsInt();
}

int ApiClient::StartPlay(int step, int lesson, int act, int stage) {
  const Json play = Json::Object({{"step", step}, {"lesson", lesson}, {"act", act}, {"stage", stage}});
  return Post("/study/start", play)["playIdx"].AsInt();
}

int ApiClient::EndPlay(int play, int points, int next_stage) {
  return CodeOf("/study/end",
                Json::Object({{"playIdx", play}, {"lpoint", points}, {"nextStage", next_stage}}));
}

platform::HttpResponse ApiClient::Upload(const std::string& path, const std::string& content,
                                         const std::string& key) const {
  constexpr const char* kType = "application/octet-stream";
  // The size, type and path signed here must be the ones sent below, or the signature does not
  // match the request. The order and number of line breaks are part of the signed text.
  const std::string to_sign =
      fmt::format("PUT\n\n\n{}\n\n{}\n\n\n\n\n\n\n/localstore{}", content.size(), kType, path);
  const std::string signature =
      platform::EncodeBase64(platform::HmacSha256(platform::DecodeBase64(key).value(), to_sign));
  return platform::PerformHttp(HttpRequest::Put(
      address + path, {{"Authorization", "SharedKey localstore:" + signature}, {"Content-Type", kType}},
      content));
}

}  // namespace lyrabee::test
