/*
 * Sends the requests about avatars, the child's details and the account itself. A request packs
 * its arguments into a JSON record and gives it to Send with two adapted actions, and the answer
 * travels back through the success adapter to the caller's action. Among the handlers here, only
 * the one for the avatar list changes AccountManager; the ones for making and deleting an avatar
 * just pass an id on. A caller that needs the new state locally therefore has to load it with a
 * further request.
 */
#include "base/log.h"
#include "core/account/account_manager.h"
#include "core/net/network_manager.h"

namespace lyrabee::Container {

// The account is the caller's argument here, while the requests further down read UserID from
// AccountManager. The braced action binds this client, the handler and the caller's action, so
// that the transport has to supply only the answer.
void NetworkManager::Request_Player_AvatarList(int userIdx, Action<> onSuccess, Action<> onFail) {
  const Json_UserIdx record{userIdx};
  Send(__func__, NetDefines::API_PLAYER_AVATAR_LIST, record.ToJson(),
       {this, &NetworkManager::Response_Player_AvatarList_Success, onSuccess},
       Response_Fail(std::move(onFail)));
}

// Rebuilds the avatars from the answer, in the answer's order. That order matters, because the
// last avatar created ends up selected: ids 5, 8, 9 leave 9 selected. An empty list leaves the
// account cleared, and onSuccess still runs.
void NetworkManager::Response_Player_AvatarList_Success(const Action<>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  AccountManager& account = AccountManager::Instance();
  // Clearing has to come before the loop, as the answer replaces the avatars held and does not add
  // to them.
  account.ClearAvatar();
  for (const Json& avatar : answer["avatarList"].Items()) account.CreatePlayer(ProfileInfo(avatar));
  // Called last, so that the caller finds the complete list.
  onSuccess();
}

void NetworkManager::Request_Player_MakeAvatar(const Json_Req_Player_MakeAvatar& post_data,
                                               Action<int> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_PLAYER_MAKE_AVATAR, post_data.ToJson(),
       {this, &NetworkManager::Response_Player_MakeAvatar_Success, onSuccess},
       Response_Fail(std::move(onFail)));
}

// Passes on only the new id. The avatar is not added to AccountManager here.
void NetworkManager::Response_Player_MakeAvatar_Success(const Action<int>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  onSuccess(answer["avatarIdx"].AsInt());
}

void NetworkManager::Request_Player_Delete_Avatar(const Json_Req_Player_Avatar& post_data,
                                                  Action<int> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_PLAYER_DELETE_AVATAR, post_data.ToJson(),
       {this, &NetworkManager::Response_Player_Delete_Avatar_Success, onSuccess},
       Response_Fail(std::move(onFail)));
}

// The id passed on is the server's choice of the current avatar, not the id that was deleted. The
// deleted avatar is not removed from AccountManager here.
void NetworkManager::Response_Player_Delete_Avatar_Success(const Action<int>& onSuccess, const Json& answer) {
  log::Debug("{}", __func__);
  onSuccess(answer["currentAvatarIdx"].AsInt());
}

void NetworkManager::Request_Player_Change_AvatarInfo(const Json_Req_Player_Change_AvatarInfo& post_data,
                                                      Action<> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_PLAYER_CHANGE_AVATAR_INFO, post_data.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

// Uses the same record type as the deletion above, so the path alone decides whether the avatar is
// chosen or deleted.
void NetworkManager::Request_Player_Change_Avatar(const Json_Req_Player_Avatar& post_data, Action<> onSuccess,
                                                  Action<> onFail) {
  Send(__func__, NetDefines::API_PLAYER_CHOOSE_AVATAR, post_data.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Player_Change_KidInfo(const Json_Req_Player_Kid_Info& post_data,
                                                   Action<> onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_PLAYER_CHANGE_KID_INFO, post_data.ToJson(),
       Response_Success(std::move(onSuccess)), Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Player_AttendInfo(AnswerAction onSuccess, Action<> onFail) {
  Send(__func__, NetDefines::API_PLAYER_ATTEND_INFO, UserRecord(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

// UserID is read when the request is made, so the account must still be signed in at that point.
// Nothing here resets the local account afterwards.
void NetworkManager::Request_Player_Resign(Action<> onSuccess, Action<> onFail) {
  const Json_Req_Player_Resign record{AccountManager::Instance().UserID, CountryCode};
  Send(__func__, NetDefines::API_PLAYER_RESIGN, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Player_Check_Pass(const std::string& password, Action<> onSuccess,
                                               Action<> onFail) {
  const Json_Req_Player_Check_Pass record{AccountManager::Instance().UserID, password};
  Send(__func__, NetDefines::API_PLAYER_CHECK_PASS, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

void NetworkManager::Request_Player_Change_Info(const std::string& password, const std::string& new_password,
                                                Action<> onSuccess, Action<> onFail) {
  // The fields are filled by position, and three strings follow each other. Swapping the old and
  // the new password would still compile.
  const Json_Req_Player_Change_Info record{AccountManager::Instance().UserID, password, new_password,
                                           CountryCode};
  Send(__func__, NetDefines::API_PLAYER_CHANGE_INFO, record.ToJson(), Response_Success(std::move(onSuccess)),
       Response_Fail(std::move(onFail)));
}

}  // namespace lyrabee::Container
