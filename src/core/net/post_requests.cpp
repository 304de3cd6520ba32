/*
 * Fetches notices, messages, questions and the ranking, and reports what the user has read or
 * collected. The lists reach the caller as the server's whole answer and are not stored here. Only
 * Request_Reload_All writes to AccountManager, so it is the way to bring the local totals and
 * unread marks up to date after one of the other requests.
 */
#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/net/network_manager.h"

namespace lyrabee::Container {

void NetworkManager::Request_Notice_List(AnswerAction onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_NOTICE_LIST, UserRecord(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Message_List(AnswerAction onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_MESSAGE_LIST, UserRecord(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

// The caller receives the whole answer, and the totals in AccountManager are not touched here.
void NetworkManager::Request_Message_Get_EPoint(int postIdx, AnswerAction onSuccess, Action<> onFail) {
  const Json_Req_Message_Get_EPoint record{AccountManager::Instance().UserID, postIdx};
  Send(__func__, NetDefines::API_MESSAGE_GET_EPOINT, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Help_QnA_List(AnswerAction onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_HELP_QNA_LIST, UserRecord(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Help_QnA_Add(const std::string& title, const std::string& question,
                                          Action<> onSuccess, Action<> onFail) {
  const Json_Req_Help_QnA_Add record{AccountManager::Instance().UserID, title, question};
  Send(__func__, NetDefines::API_HELP_QNA_ADD, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Help_Change_User_Read(int index, int type, Action<> onSuccess, Action<> onFail) {
  // The account is the third field here, while the other records in this code begin with it. All
  // three are integers, so a wrong order would compile. Message 15 read by account 7 is {15, 1,
  // 7}.
  const Json_Req_Help_Change_Read record{index, type, AccountManager::Instance().UserID};
  Send(__func__, NetDefines::API_HELP_CHANGE_USER_READ, record.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Reload_All(Action<> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_RELOAD_ALL, UserRecord(),
       {this, &NetworkManager::Response_Reload_All_Success, onSuccess}, Response_Fail(std::move(onFail)));
}

// Updates the account before the caller's action runs, so that a screen redrawn from that action
// shows the new totals and marks.
void NetworkManager::Response_Reload_All_Success(const Action<>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  AccountManager::Instance().Refresh_ByRemote(answer);
  onSuccess();
}

void NetworkManager::Request_Rank_List(AnswerAction onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_RANK_LIST, UserRecord(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

}  // namespace lyrabee::Container
