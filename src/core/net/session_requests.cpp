/*
 * Loads the error table, opens the session and signs the user in or up. Starting a session sets
 * App_IDX and overwrites UserID, so it belongs before a login or a join, whose answers set the
 * account anew. Login, session check and join take their record by value, because the country and
 * the device's facts are written into it before it is sent. The handlers store what the answer
 * holds first and call the caller's action last.
 */
#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/net/network_manager.h"
#include "platform/machine.h"

namespace lyrabee::Container {
namespace {

const platform::DeviceInfo& Device() { return App::Machine().device; }

/// Completes a login or join record.
void AddDeviceFacts(auto& record, const NetworkManager& client) {
  // Overwrites whatever the caller put into these four fields. The function accepts any record
  // type that has them under these names, which is how login and join can share it.
  record.countryCode = client.CountryCode;
  record.deviceId = Device().id;
  record.deviceInfo = Device().model;
  record.os = client.Platform;
}

}  // namespace

// The body is an empty object that names neither account nor device, so this request does not
// depend on a session or a login.
void NetworkManager::Request_Reload_Resource(Action<> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_RELOAD_RESOURCE, Json::Object(),
       {this, &NetworkManager::Response_Reload_Resource_Success, onSuccess},
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Response_Reload_Resource_Success(const Action<>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  // The table is read before onSuccess, so that it is in place for requests that the caller sends
  // from there.
  ReadResultJson(answer["errMessageList"]);
  onSuccess();
}

void NetworkManager::Request_Session_Start(Action<> onSuccess, Action<> onFail) {
  const Json_Req_Session_Start record{CountryCode, Device().id, NetDefines::APP_CLIENT_KEY()};
  Send(__func__, NetDefines::API_SESSION_START, record.ToJson(),
       {this, &NetworkManager::Response_Session_Start_Success, onSuccess}, Response_Fail(std::move(onFail)));
}

void NetworkManager::Response_Session_Start_Success(const Action<>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  const Json& index = answer["appIdx"];
  // The index may arrive as a number or as text, and both end up as the same string: 42 and "42"
  // each give "42".
  App_IDX = index.IsNumber() ? index.Dump() : index.AsString();
  // May be 0, which means that no account is known for this device.
  AccountManager::Instance().UserID = answer["userIdx"].AsInt();
  onSuccess();
}

// Like the login, it hands the result code to onFail, so the caller can tell one failure from
// another.
void NetworkManager::Request_Session_Check(Json_Req_Session_Login post_data, Action<> onSuccess,
                                           Action<int> onFail) {
  AddDeviceFacts(post_data, *this);
  Send(__func__, NetDefines::API_SESSION_CHECK, post_data.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Session_Login(Json_Req_Session_Login post_data, Action<int> onSuccess,
                                           Action<int> onFail) {
  AddDeviceFacts(post_data, *this);
  Send(__func__, NetDefines::API_SESSION_LOGIN, post_data.ToJson(),
       {this, &NetworkManager::Response_Session_Login_Success, onSuccess}, Response_Fail(std::move(onFail)));
}

// Runs for each code that counts as a success, which includes 117, where the session has to be
// checked before a second login. That is why the code is passed on: a caller must not take this
// call alone as a finished login.
void NetworkManager::Response_Session_Login_Success(const Action<int>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  App::Machine().preferences.SetInt(GLOBAL::SAVE_AUTO_LOGIN, 1);
  AccountManager::Instance().InitByRemote(answer);
  onSuccess(answer["resultCode"].AsInt());
}

void NetworkManager::Request_Player_Check_SNS_Account(Auth_Type auth_type, const std::string& userKey,
                                                      Action<> onSuccess, Action<> onFail) {
  // The provider is sent as text, converted from the enum here.
  const Json_Req_Player_Check_SNS_Account record{NetDefines::GetAuthTypeToString(auth_type), userKey};
  Send(__func__, NetDefines::API_PLAYER_CHECK_SNS_ACCOUNT, record.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Player_Join(Json_Req_Player_Join post_data, Action<> onSuccess,
                                         Action<> onFail) {
  AddDeviceFacts(post_data, *this);
  Send(__func__, NetDefines::API_PLAYER_JOIN, post_data.ToJson(),
       {this, &NetworkManager::Response_Player_Join_Success, onSuccess}, Response_Fail(std::move(onFail)));
}

// Stores only the new account's id. The rest of the account is not loaded here; that is done by
// the login's handler.
void NetworkManager::Response_Player_Join_Success(const Action<>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  AccountManager::Instance().UserID = answer["userIdx"].AsInt();
  onSuccess();
}

void NetworkManager::Request_Player_Check_Email(const std::string& email, AnswerAction onSuccess,
                                                Action<> onFail) {
  const Json_Req_Player_Check_Email record{email, Device().id};
  Send(__func__, NetDefines::API_PLAYER_CHECK_EMAIL(), record.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Player_Search_Pass(const std::string& email, AnswerAction onSuccess,
                                                Action<> onFail) {
  const Json_Req_Player_Search_Pass record{email, CountryCode};
  Send(__func__, NetDefines::API_PLAYER_SEARCH_PASS, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

}  // namespace lyrabee::Container
