/*
 * Loads the user's progress, reports the start and end of a play, and manages the list of
 * performances. A play spans two requests: the index that Request_Study_Start delivers has to be
 * kept by the caller and given to Request_Study_End. Only Request_Study_List writes to
 * AccountManager, so progress or settings changed by the other requests show up locally once the
 * list is loaded again.
 */
#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/net/network_manager.h"

namespace lyrabee::Container {

void NetworkManager::Request_Study_List(Action<> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_STUDY_LIST, UserRecord(),
       {this, &NetworkManager::Response_Study_List_Success, onSuccess}, Response_Fail(std::move(onFail)));
}

// The study data is replaced before onSuccess, so the caller's action already reads the new
// progress.
void NetworkManager::Response_Study_List_Success(const Action<>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  AccountManager::Instance().UpdateStudyData(answer);
  onSuccess();
}

void NetworkManager::Request_Study_Start(int user_idx, int step, int lesson, int act, int stage,
                                         Action<int> onSuccess, Action<> onFail) {
  const Json_Req_Study_Start record{user_idx, step, lesson, act, stage};
  Send(__func__, NetDefines::API_STUDY_START, record.ToJson(),
       {this, &NetworkManager::Response_Study_Start_Success, onSuccess}, Response_Fail(std::move(onFail)));
}

// Hands over the play's index without storing it, so a caller that drops it cannot report the end
// of this play.
void NetworkManager::Response_Study_Start_Success(const Action<int>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  onSuccess(answer["playIdx"].AsInt());
}

void NetworkManager::Request_Study_End(int user_idx, int play_idx, int ipoint, int nextStage,
                                       Action<> onSuccess, Action<> onFail) {
  // Filled by position from four integers; the third, ipoint, is sent as "lpoint". Play 90 of
  // account 7, finished with 5 points, is {7, 90, 5, 0}.
  const Json_Req_Study_End record{user_idx, play_idx, ipoint, nextStage};
  Send(__func__, NetDefines::API_STUDY_END, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

// Sends lessonType 1 for lessons in order and 2 for free choice. The order held in AccountManager
// is not changed here.
void NetworkManager::Request_Study_Change_Type(int user_idx, int lessonType, int actType, Action<> onSuccess,
                                               Action<> onFail) {
  const Json_Req_Stury_Change_Type record{user_idx, lessonType, actType};
  Send(__func__, NetDefines::API_STUDY_CHANGE_TYPE, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Study_PerformList(AnswerAction onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_STUDY_PERFORM_LIST, UserRecord(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

// Sends only a description of the performance. The film and its thumbnail are given as addresses
// in the record, so both must have theirs before this call.
void NetworkManager::Request_Study_Upload_Perform(const Json_Req_Stury_Upload_Perform& post_data,
                                                  Action<> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_STUDY_UPLOAD_PERFORM, post_data.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Study_Change_Perform(int index, const std::string& title, Action<> onSuccess,
                                                  Action<> onFail) {
  // The performance is identified by its index alone, without the account.
  const Json_Req_Stury_Change_Perform record{index, title};
  Send(__func__, NetDefines::API_STUDY_CANGE_PERFORM, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

}  // namespace lyrabee::Container
