/*
 * Turns a request into an answer: `Handle` looks up the endpoint, and `Run` parses the body,
 * checks access, calls the endpoint inside a transaction and wraps its keys in an envelope.
 * Refusals are thrown and become a result code in `Handle`. The endpoint works on a copy of the
 * session, stored back only after the commit, so a refused request changes neither the tables nor
 * the sessions. Files are removed last, since no rollback could bring them back. One mutex covers
 * the database and the session map.
 */
#include "server/api.h"

#include "base/log.h"
#include "server/endpoints.h"

namespace lyrabee::server {
namespace {

// Each level asks for what the ones before it ask, and more; `CheckAccess` relies on that order.
enum class Access {
  kAnyone,
  kInSession,
  kSignedIn,
  kOwner,  ///< Signed in as the account that the body's "userIdx" names.
};

void CheckAccess(Access access, const Call& call) {
  if (access == Access::kAnyone) return;
  Require(!call.session.id.empty(), Result::kUnknownSession);
  if (access == Access::kInSession) return;
  // The account may have been deleted from another session.
  Require(call.db.Int("SELECT 1 FROM accounts WHERE id = ?", call.session.account) != 0,
          Result::kNotSignedIn);
  if (access == Access::kOwner) Require(call.Int("userIdx") == call.session.account, Result::kNotSignedIn);
}

Record ParseBody(std::string_view text) {
  // Bodies are flat. Refusing nesting as it is met also keeps a deep one off the stack.
  const auto flat = [](int depth, Record::parse_event_t, Record&) {
    // Members of the body arrive with depth 1, those of an object inside it with depth 2: {"a":
    // {"b": 1}} is refused at "b".
    Require(depth <= 1, Result::kBadRequest);
    return true;
  };
  Record body = Record::parse(text, flat, /*allow_exceptions=*/false);
  // Malformed text gives a discarded value, which is no object either.
  Require(body.is_object(), Result::kBadRequest);
  return body;
}

}  // namespace

struct Api::Endpoint {
  std::string_view path;
  Access access;
  Record (*run)(Call&);

  /// The app's load scene has no way out of a failure that lacks a follow-up.
  bool on_load_scene = false;
};

// Matches the whole path exactly. The table is static, so the pointer stays valid after the
// return.
const Api::Endpoint* Api::FindEndpoint(std::string_view path) {
  static constexpr auto kEndpoints = std::to_array<Endpoint>({
      {"/reload/resource", Access::kAnyone, ReloadResource},
      {"/session/start", Access::kAnyone, StartSession},
      {"/session/login", Access::kAnyone, Login},  // Only by e-mail without a session.
      {"/player/search-password", Access::kAnyone, SearchPassword},
      {"/session/check", Access::kInSession, CheckLogin},
      {"/player/check-sns-account", Access::kInSession, CheckProviderAccount},
      {"/player/check-email", Access::kInSession, CheckEmail},
      {"/player/check-id", Access::kInSession, CheckEmail},
      {"/player/join", Access::kInSession, Join},
      {"/player/check-id-pwd", Access::kOwner, CheckPassword},
      {"/player/change-userinfo", Access::kOwner, ChangePassword},
      {"/player/change-kidinfo", Access::kOwner, ChangeKidInfo},
      {"/player/resign", Access::kOwner, Resign},
      {"/player/avatar-list", Access::kOwner, ListAvatars, true},
      {"/player/make-avatar", Access::kOwner, MakeAvatar},
      {"/player/del-avatar", Access::kOwner, DeleteAvatar},
      {"/player/change-avatarinfo", Access::kOwner, RenameAvatar},
      {"/player/choose-avatar", Access::kOwner, ChooseAvatar},
      {"/player/attendinfo", Access::kOwner, AttendanceCard},
      {"/study/list", Access::kOwner, ListStudy, true},
      {"/study/start", Access::kOwner, StartStudy},
      {"/study/end", Access::kOwner, EndStudy},
      {"/study/change-studytype", Access::kOwner, ChangeStudyType},
      {"/study/performance-list", Access::kOwner, ListPerformances},
      {"/study/upload-performance", Access::kOwner, AddPerformance},
      {"/study/change-performance", Access::kSignedIn, RenamePerformance},
      {"/notice/list", Access::kOwner, ListNotices},
      {"/message/list", Access::kOwner, ListMessages},
      {"/message/get-epoint", Access::kOwner, CollectMessagePoints},
      {"/help/qna-list", Access::kOwner, ListQuestions},
      {"/help/add-qna", Access::kOwner, AddQuestion},
      {"/help/change-userread", Access::kOwner, MarkRead},
      {"/reload/all", Access::kOwner, ReloadAll},
      {"/rank/list", Access::kOwner, ListRanking},
  });
  for (const Endpoint& endpoint : kEndpoints) {
    if (endpoint.path == path) return &endpoint;
  }
  return nullptr;
}

Api::Api(const std::string& database_file, BlobStore& blobs) : db_(database_file), blobs_(blobs) {}

Api::Answer Api::Handle(const Request& request) {
  const Endpoint* endpoint = FindEndpoint(request.path);
  // Stands for an unknown path, which has no endpoint to run.
  Result result = Result::kBadRequest;
  if (endpoint != nullptr) {
    try {
      return Run(*endpoint, request);
    } catch (const Refusal& refusal) {
      result = refusal.result;
    } catch (const std::exception& fault) {
      log::Error("{} failed: {}", endpoint->path, fault.what());
      result = Result::kServerFault;
    }
    // Other refusals, such as `kNotSignedIn`, keep their own code even on the load scene.
    if (endpoint->on_load_scene && (result == Result::kBadRequest || result == Result::kServerFault)) {
      result = Result::kLoadFailed;
    }
  }
  return {.body = Envelope(result, request.language).dump()};
}

Api::Answer Api::Run(const Endpoint& endpoint, const Request& request) {
  // Parsed before the lock is taken, so a malformed body holds up no other request.
  const Record body = ParseBody(request.body);

  const std::scoped_lock lock(mutex_);
  Call call{
      .db = db_, .blobs = blobs_, .body = body, .language = request.language, .now = Moment(request.time)};
  // An unknown id leaves the default session, whose empty id `CheckAccess` refuses unless the
  // endpoint is open to anyone.
  if (const auto known = sessions_.find(request.session_id); known != sessions_.end()) {
    call.session = known->second;
  }

  // Rolls back in its destructor if a throw comes before the commit.
  SQLite::Transaction transaction = db_.Begin();
  CheckAccess(endpoint.access, call);
  Record answer = Envelope(Result::kOk, request.language);
  // An endpoint that returns {} gives null, which `update` would throw on. Its keys replace
  // envelope keys of the same name.
  if (const Record keys = endpoint.run(call); keys.is_object()) answer.update(keys);
  transaction.commit();

  if (!call.session.id.empty()) sessions_[call.session.id] = call.session;
  RemoveUnused(call.released_uploads);
  return {.body = answer.dump(),
          .session_id = call.session.id == request.session_id ? "" : call.session.id,
          .lesson_in_play = call.lesson_in_play};
}

// Called with the mutex held and after the commit, so the counts no longer include deleted rows. A
// picture shared by two avatars stays until the second is deleted too.
void Api::RemoveUnused(const std::vector<std::string>& uploads) {
  for (const std::string& upload : uploads) {
    const int uses = db_.Int(
        "SELECT (SELECT COUNT(*) FROM avatars WHERE picture = ?1) +"
        " (SELECT COUNT(*) FROM performances WHERE ?1 IN (movie, thumbnail))",
        upload);
    if (uses == 0) blobs_.Remove(upload);
  }
}

std::optional<LessonId> Api::LastPlayedLesson() {
  // The mutex is not recursive, so no endpoint may call this.
  const std::scoped_lock lock(mutex_);
  const auto play = db_.Row("SELECT step, lesson FROM plays ORDER BY id DESC LIMIT 1");
  if (!play) return std::nullopt;
  return LessonId{play->at("step"), play->at("lesson")};
}

}  // namespace lyrabee::server
