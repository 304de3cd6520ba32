#pragma once

#include <map>
#include <queue>
#include <string>

#include "base/json.h"
#include "core/account/singleton.h"
#include "core/net/net_defines.h"
#include "core/net/requests.h"
#include "core/net/result_code.h"

namespace lyrabee::Container {

/// Receives the server's whole answer.
using AnswerAction = Action<const Json&>;

/// One entry of the server's error table.
struct NetErrorMsg {
  int code = 0;
  int actionType = 0;  ///< Once the popup is closed: 1 log out, 2 or 3 back to the start, else nothing.
  std::string noticeForUser;
  std::string noticeForDeveloper;
};

/// One download of the queue.
struct DownLoadInfo {
  std::string Remote_Path;
  std::string Local_Path;
  Action<int> OnProgress;
  Action<const std::string&> OnFinish;
};

/// The client of the course server, with one operation for each endpoint.
///
/// A request shows the loading ring while it is open. A failing answer is shown to the user first, and then
/// `onFail` runs while that popup is still open. When no answer arrives at all, neither action runs: the
/// popup then logs out or quits.
class NetworkManager : public Singleton<NetworkManager> {
 public:
  // --- Session and sign-in (session_requests.cpp). The country and the device's facts are filled in. ---

  /// Loads the error table.
  void Request_Reload_Resource(Action<> onSuccess, Action<> onFail = {});
  /// Sets `App_IDX`, and the account's `UserID` to the account that this device last used, or 0.
  void Request_Session_Start(Action<> onSuccess, Action<> onFail = {});
  /// `onFail` receives the result code.
  void Request_Session_Check(Json_Req_Session_Login post_data, Action<> onSuccess, Action<int> onFail = {});
  /// Loads the account and turns automatic login on. Both actions receive the result code.
  void Request_Session_Login(Json_Req_Session_Login post_data, Action<int> onSuccess,
                             Action<int> onFail = {});
  /// Succeeds when the provider's account is *not* registered.
  void Request_Player_Check_SNS_Account(Auth_Type auth_type, const std::string& userKey, Action<> onSuccess,
                                        Action<> onFail = {});
  /// Sets the account's `UserID`.
  void Request_Player_Join(Json_Req_Player_Join post_data, Action<> onSuccess, Action<> onFail = {});
  /// Succeeds when the address is free.
  void Request_Player_Check_Email(const std::string& email, AnswerAction onSuccess, Action<> onFail = {});
  void Request_Player_Search_Pass(const std::string& email, AnswerAction onSuccess, Action<> onFail = {});

  // --- Study (study_requests.cpp) ---

  /// Replaces the account's progress and its order of study.
  void Request_Study_List(Action<> onSuccess, Action<> onFail = {});
  /// `onSuccess` receives the play's index.
  void Request_Study_Start(int user_idx, int step, int lesson, int act, int stage, Action<int> onSuccess,
                           Action<> onFail = {});
  void Request_Study_End(int user_idx, int play_idx, int ipoint, int nextStage, Action<> onSuccess,
                         Action<> onFail = {});
  void Request_Study_Change_Type(int user_idx, int lessonType, int actType, Action<> onSuccess,
                                 Action<> onFail = {});
  void Request_Study_PerformList(AnswerAction onSuccess, Action<> onFail = {});
  void Request_Study_Upload_Perform(const Json_Req_Stury_Upload_Perform& post_data, Action<> onSuccess,
                                    Action<> onFail = {});
  void Request_Study_Change_Perform(int index, const std::string& title, Action<> onSuccess,
                                    Action<> onFail = {});

  // --- Avatars and account (player_requests.cpp) ---

  /// Replaces the account's avatars; the last one ends up selected.
  void Request_Player_AvatarList(int userIdx, Action<> onSuccess, Action<> onFail = {});
  /// `onSuccess` receives the new avatar's id.
  void Request_Player_MakeAvatar(const Json_Req_Player_MakeAvatar& post_data, Action<int> onSuccess,
                                 Action<> onFail = {});
  /// `onSuccess` receives the id of the avatar to go on with.
  void Request_Player_Delete_Avatar(const Json_Req_Player_Avatar& post_data, Action<int> onSuccess,
                                    Action<> onFail = {});
  void Request_Player_Change_AvatarInfo(const Json_Req_Player_Change_AvatarInfo& post_data,
                                        Action<> onSuccess, Action<> onFail = {});
  /// Chooses the avatar.
  void Request_Player_Change_Avatar(const Json_Req_Player_Avatar& post_data, Action<> onSuccess,
                                    Action<> onFail = {});
  void Request_Player_Change_KidInfo(const Json_Req_Player_Kid_Info& post_data, Action<> onSuccess,
                                     Action<> onFail = {});
  void Request_Player_AttendInfo(AnswerAction onSuccess, Action<> onFail = {});
  /// Deletes the account.
  void Request_Player_Resign(Action<> onSuccess, Action<> onFail = {});
  void Request_Player_Check_Pass(const std::string& password, Action<> onSuccess, Action<> onFail = {});
  void Request_Player_Change_Info(const std::string& password, const std::string& new_password,
                                  Action<> onSuccess, Action<> onFail = {});

  // --- Post box, refresh and ranking (post_requests.cpp) ---

  void Request_Notice_List(AnswerAction onSuccess, Action<> onFail = {});
  void Request_Message_List(AnswerAction onSuccess, Action<> onFail = {});
  void Request_Message_Get_EPoint(int postIdx, AnswerAction onSuccess, Action<> onFail = {});
  void Request_Help_QnA_List(AnswerAction onSuccess, Action<> onFail = {});
  void Request_Help_QnA_Add(const std::string& title, const std::string& question, Action<> onSuccess,
                            Action<> onFail = {});
  /// `type` is 1 for a message and 2 for a question.
  void Request_Help_Change_User_Read(int index, int type, Action<> onSuccess, Action<> onFail = {});
  /// Refreshes the account's point totals and its marks of something unread.
  void Request_Reload_All(Action<> onSuccess, Action<> onFail = {});
  void Request_Rank_List(AnswerAction onSuccess, Action<> onFail = {});

  // --- Files, one at a time and without the ring (download_queue.cpp) ---

  /// `onFinish` receives `local_path`, at once when that file exists, or an empty path when `remote_path` is
  /// empty. It never runs for a download that fails. `onProgress` receives a percentage in every frame.
  void Download(const std::string& remote_path, const std::string& local_path,
                Action<const std::string&> onFinish, Action<int> onProgress = {});
  /// Downloads into a folder that is emptied at every start, under the address's own file name.
  void DownloadCashFolder(const std::string& remote_path, Action<const std::string&> onFinish,
                          Action<int> onProgress = {});

  // --- The transport (network_manager.cpp) ---

  /// Posts a JSON body to a path of the API. `onFail` receives the result code.
  void SendRequest(std::string api_url, std::string post_data, AnswerAction onSuccess, Action<int> onFail);
  static bool IsSuccessCode(int code);
  static bool IsNotShowMsgCode(int code);
  void SetCountry(std::string code) { CountryCode = std::move(code); }

  std::string CountryCode;  ///< "KR" or "US"
  /// The server knows only "Android" and "IOS".
  const std::string Platform = "Android";
  std::string App_IDX;  ///< Empty until a session has been started. Like the session, it outlasts a logout.

 protected:
  void RegisterInstance() override;

 private:
  Routine CoSend(std::string api_url, std::string post_data, AnswerAction onSuccess, Action<int> onFail);
  Routine CoShowServerStatus();
  void ShowFailMessage(int result_code, const std::string& message);
  Action<> ErrorCodeAction(int result_code);
  static void ShowFailPopup(const std::string& message, Action<> callback);
  void ReadResultJson(const Json& res);

  /// Logs the name of the operation and sends its record.
  void Send(const char* operation, std::string path, const Json& record, AnswerAction onSuccess,
            Action<int> onFail);
  /// The body that names nothing but the signed-in account.
  static Json UserRecord();

  // Adapters from the transport's two actions to a caller's.
  AnswerAction Response_Success(Action<> onSuccess);
  AnswerAction Response_Success(AnswerAction onSuccess);
  Action<int> Response_Fail(Action<> onFail);
  Action<int> Response_Fail(Action<int> onFail);

  // Adapters that first store what the answer holds, or pick one number from it.
  void Response_Reload_Resource_Success(const Action<>& onSuccess, const Json& answer);
  void Response_Session_Start_Success(const Action<>& onSuccess, const Json& answer);
  void Response_Session_Login_Success(const Action<int>& onSuccess, const Json& answer);
  void Response_Player_Join_Success(const Action<>& onSuccess, const Json& answer);
  void Response_Study_List_Success(const Action<>& onSuccess, const Json& answer);
  void Response_Study_Start_Success(const Action<int>& onSuccess, const Json& answer);
  void Response_Player_AvatarList_Success(const Action<>& onSuccess, const Json& answer);
  void Response_Player_MakeAvatar_Success(const Action<int>& onSuccess, const Json& answer);
  void Response_Player_Delete_Avatar_Success(const Action<int>& onSuccess, const Json& answer);
  void Response_Reload_All_Success(const Action<>& onSuccess, const Json& answer);

  Routine CoDownLoad(DownLoadInfo info);

  std::string Session_ID;
  std::map<int, NetErrorMsg> Dic_ResultMsg;
  bool IsDownloading = false;
  std::queue<DownLoadInfo> Queue_DownLoad;
  std::string Path_Cash_Folder;
};

}  // namespace lyrabee::Container
