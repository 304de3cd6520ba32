/*
 * Posts JSON requests to the game server and sorts the answers. Send turns a record into text, and
 * CoSend adds the headers, waits, and either runs the success action or shows a message and runs
 * the failure action. What the popup says and does when closed comes from the error table that
 * ReadResultJson fills. The session id travels from each answer's header to the next request.
 */
#include "core/net/network_manager.h"

#include "base/files.h"
#include "base/log.h"
#include "base/version.h"
#include "core/account/account_manager.h"
#include "core/account/shell_link.h"
#include "core/net/version_manager.h"
#include "engine/web_request.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kNetworkError = "Network Error.";

// Two failures that the server tells apart only by these exact words.
constexpr std::string_view kDormantMessage =
    "휴면계정입니다. 휴면 해제 처리 중이오니, 잠시 후 다시 시도해 주시기 바랍니다.";
constexpr std::string_view kEmailTakenMessage = "이미 등록된 email 이 있습니다.";

// Values of an error table entry's actionType.
constexpr int kLogOut = 1;
// Both restart values lead to the same action in ErrorCodeAction.
constexpr int kRestart = 2;
constexpr int kAlsoRestart = 3;

/// The global server calls the e-mail address "userId". Only the key changes: a password or a nickname may
/// well contain the word "email".
std::string WithUserIdKey(const std::string& body) {
  // A body that is not valid JSON becomes an empty record, has neither key and is sent unchanged.
  const Json record = Json::Parse(body).value_or(Json());
  // Only one key is renamed, and "userEmail" goes first: with both present, "email" keeps its
  // name.
  const std::string_view email_key = record.Has("userEmail") ? "userEmail" : "email";
  if (!record.Has(email_key)) return body;

  Json renamed;
  // Copies member by member, so that {"email": "x", "password": "email"} becomes {"userId": "x",
  // "password": "email"}.
  for (const auto& [key, value] : record.Members()) renamed.Set(key == email_key ? "userId" : key, value);
  return renamed.Dump();
}

void OpenStorePage() {
  const std::string& address = VersionManager::Instance().Addresses.store_url;
  if (!address.empty()) App::Machine().dialogs->OpenAddress(address);
}

}  // namespace

void NetworkManager::RegisterInstance() {
  Singleton::RegisterInstance();
  log::Info("Lyrabee {}", Version());
  const platform::Machine& machine = App::Machine();
  CountryCode = machine.device.language == platform::SystemLanguage::kKorean ? "KR" : "US";
  Path_Cash_Folder = machine.folders.data + "/CashData/";
  // Starts with an empty folder. Download takes any file it finds for the finished one, so
  // leftovers from an earlier run would be served instead of fetched.
  files::Remove(Path_Cash_Folder);
}

bool NetworkManager::IsSuccessCode(int code) {
  return code == result_code::kOk || code == result_code::kCheckSession || code == result_code::kOtherSuccess;
}

bool NetworkManager::IsNotShowMsgCode(int code) {
  return code == result_code::kDormantAccount || code == result_code::kUnknownAccount ||
         code == result_code::kSilentFailure;
}

void NetworkManager::SendRequest(std::string api_url, std::string post_data, AnswerAction onSuccess,
                                 Action<int> onFail) {
  StartRoutine(CoSend(std::move(api_url), std::move(post_data), std::move(onSuccess), std::move(onFail)));
}

// The texts and actions are taken by value because the routine goes on after its caller has
// returned.
Routine NetworkManager::CoSend(std::string api_url, std::string post_data, AnswerAction onSuccess,
                               Action<int> onFail) {
  Shell().ShowLoading_Ring();
  log::Debug("{}", api_url);
  // Must come before the request is built, which moves the body away.
  if (VersionManager::Instance().Ver == VersionState::GLOBAL) post_data = WithUserIdKey(post_data);
  const WebRequest request(HttpRequest::Post(NetDefines::SERVER_URL() + api_url,
                                             {{"Content-Type", "application/json"},
                                              {"App-Version", Version()},
                                              {"Res-Version", Version()},
                                              {"Platform", Platform},
                                              {"App-Idx", App_IDX},
                                              {"Session-Id", Session_ID}},
                                             std::move(post_data)));
  co_await request.Finished();
  // Hidden right after the wait, ahead of every return below, so that no outcome leaves the ring
  // on the screen.
  Shell().HideLoading_Ring();

  const HttpResponse& response = request.Response();
  const Json answer = Json::Parse(response.body).value_or(Json());
  // A web error and an answer that is not a JSON object are handled alike. Neither of the caller's
  // actions runs here; the popup's own action, logging out or quitting, takes over.
  if (!response.Ok() || !answer.IsObject()) {
    log::Warning("{} : {}", api_url, response.Ok() ? "The answer is not a JSON object" : response.error);
    if (response.error == platform::kCannotConnect) {
      co_await CoShowServerStatus();
    } else {
      ShowFailPopup(kNetworkError, {&Shell(), &ShellLink::Logout});
    }
    co_return;
  }

  // Taken over before the result code is looked at, so a refused request can renew the session id
  // too.
  if (const auto session = response.Header("Session-Id")) Session_ID = *session;
  int code = answer["resultCode"].AsInt();
  log::Debug("{} : resultCode {}", api_url, code);
  if (IsSuccessCode(code)) {
    onSuccess(answer);
    co_return;
  }

  const std::string& message = answer["resultMessage"].AsString();
  // The code is replaced before it is used, which has two effects: ShowFailMessage stays silent
  // for it, and onFail can tell a dormant account from other failures.
  if (message == kDormantMessage) code = result_code::kDormantAccount;
  ShowFailMessage(code, message);
  onFail(code);
}

/// While the API is down, a file in the blob store may say why.
Routine NetworkManager::CoShowServerStatus() {
  const WebRequest request(
      HttpRequest::Get(NetDefines::AZURE_STORAGE_URL() + NetDefines::AZURE_CONTAINER_RESULT_MESSAGE));
  co_await request.Finished();

  std::string message;
  if (request.Response().Ok()) {
    message = Json::Parse(request.Response().body).value_or(Json())["resultMessage"].AsString();
  }
  // Without a usable message in the store, the general text is shown. Either way, closing the
  // popup quits the app.
  ShowFailPopup(message.empty() ? kNetworkError : message, {this, &App::Quit});
}

// Three cases: silent codes show nothing, codes in the table show its notice with the matching
// action, and the rest show the server's own text with no action. The taken e-mail address is left
// out of that last case, but onFail still runs for it in CoSend.
void NetworkManager::ShowFailMessage(int result_code, const std::string& message) {
  if (IsNotShowMsgCode(result_code)) return;
  if (const auto entry = Dic_ResultMsg.find(result_code); entry != Dic_ResultMsg.end()) {
    // For this one code the table supplies only the action, and the text is the server's.
    ShowFailPopup(result_code == result_code::kShowOwnMessage ? message : entry->second.noticeForUser,
                  ErrorCodeAction(result_code));
  } else if (message != kEmailTakenMessage) {
    ShowFailPopup(message, {});
  }
}

Action<> NetworkManager::ErrorCodeAction(int result_code) {
  // Checked ahead of the table's actionType, which therefore has no say for this code.
  if (result_code == result_code::kUpdateNeeded) {
    return {this, [] {
              Shell().Logout();
              OpenStorePage();
            }};
  }
  // The code must be in the table, since at() throws for a missing one. ShowFailMessage calls this
  // only after finding the entry.
  switch (Dic_ResultMsg.at(result_code).actionType) {
    case kLogOut:
      return {&Shell(), &ShellLink::Logout};
    case kRestart:
    case kAlsoRestart:
      return {&Shell(), &ShellLink::GoToSessionStart};
    default:
      return {};
  }
}

void NetworkManager::ShowFailPopup(const std::string& message, Action<> callback) {
  log::Warning("Network Error : {}", message);
  Shell().ShowErrorMessage(message, std::move(callback));
}

void NetworkManager::ReadResultJson(const Json& res) {
  // The new table replaces the old one entirely. If a code appears twice in it, the later entry
  // wins.
  Dic_ResultMsg.clear();
  for (const Json& entry : res.Items()) {
    const int code = entry["code"].AsInt();
    Dic_ResultMsg[code] = {code, entry["actionType"].AsInt(), entry["noticeForUser"].AsString(),
                           entry["noticeForDeveloper"].AsString()};
  }
}

// The operation's name goes to the log only; the path decides what is called.
void NetworkManager::Send(const char* operation, std::string path, const Json& record, AnswerAction onSuccess,
                          Action<int> onFail) {
  log::Debug("{}", operation);
  SendRequest(std::move(path), record.Dump(), std::move(onSuccess), std::move(onFail));
}

Json NetworkManager::UserRecord() { return Json_UserIdx{AccountManager::Instance().UserID}.ToJson(); }

AnswerAction NetworkManager::Response_Success(Action<> onSuccess) {
  // Wraps the plain action in one that drops the answer, then goes through the overload below, so
  // both kinds are logged in the same place.
  return Response_Success(AnswerAction{this, [onSuccess](const Json&) { onSuccess(); }});
}

AnswerAction NetworkManager::Response_Success(AnswerAction onSuccess) {
  // The action is captured by value, as it runs long after this call has returned.
  return {this, [onSuccess](const Json& answer) {
            log::Debug("Response_Success");
            onSuccess(answer);
          }};
}

Action<int> NetworkManager::Response_Fail(Action<> onFail) {
  // Drops the code in the same way, for callers that treat every failure alike.
  return Response_Fail(Action<int>{this, [onFail](int) { onFail(); }});
}

Action<int> NetworkManager::Response_Fail(Action<int> onFail) {
  return {this, [onFail](int code) {
            log::Debug("Response_Fail");
            onFail(code);
          }};
}

}  // namespace lyrabee::Container
