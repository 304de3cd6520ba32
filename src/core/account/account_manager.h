#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/account/profile_info.h"
#include "core/account/singleton.h"
#include "core/account/study_info.h"
#include "platform/image.h"

namespace lyrabee::Container {

/// What this device remembers about an account. Each field is a day as yyyyMMdd, 0 for never.
struct AccountLocalData {
  Json ToJson() const;
  static std::optional<AccountLocalData> FromJson(const Json& fields);

  int LastAttendDay = 0;
  int NotShow_Day_Noti = 0;
  int NotShow_Day_Event = 0;
};

/// The signed-in account: who it is, its avatars, and its progress, of which this is the only writer.
/// Logging out clears nothing; the next sign-in overwrites it all.
class AccountManager : public Singleton<AccountManager> {
 public:
  bool IsGuest() const { return SNS == "T"; }

  // --- Filled from the server's answers ---

  /// From "/session/login".
  void InitByRemote(const Json& answer);
  /// From "/study/list".
  void UpdateStudyData(const Json& answer);
  /// From "/reload/all".
  void Refresh_ByRemote(const Json& answer);
  bool IsNoti() const { return IsNoticeRead || IsMsgRead || IsQnaRead; }

  // --- Avatars (account_avatars.cpp) ---

  void ClearAvatar();
  /// Adds and selects an avatar. A photo avatar that comes without its picture has it downloaded.
  void CreatePlayer(const ProfileInfo& profile, const platform::Image& picture = {});
  void SelectPlayer(int index);
  /// Selects the first avatar when none has that id.
  void SelectAvaterByID(int avatarId);
  /// `avatarId` is the avatar that the server chose to go on with.
  void DeleteAvatar(int index, int avatarId);
  /// The selected avatar, or null. The pointer holds until the list changes.
  ProfileInfo* GetAvater();
  std::string GetNickname() const;
  platform::Image GetCharacterImg(int index) const;
  platform::Image GetCurCharacterImg() const;
  int GetPlayerIndex() const { return CurAvater; }

  // --- Progress. Nothing is credited while no avatar is selected. ---

  /// `act` counts from 1.
  void SaveLastLesson(int step, int lesson, int act);
  void AddScore(int step, int lesson, int position, int score);
  int GetLessonScore(int step, int lesson) const;
  /// Tells the shell when this completes the step.
  void AddClearCount(int step, int lesson, int position);
  bool IsClearActivity(int step, int lesson, int position) const;
  void SaveGameStage(int step, int lesson, int stage);
  /// Whether the lesson's game has earned points.
  bool IsClearGameStage(int step, int lesson) const;
  void SetGuideStage(ActCode code, int stage);
  bool IsShowGuide(ActCode code, int stage) const;
  void SetNotyStoryBook(int step, int lesson) { Info.SetNotyStoryBook(step, lesson); }
  void RemoveNotyStoryBook(int step, int lesson) { Info.RemoveNotyStoryBook(step, lesson); }
  /// 0 to 5, by the number of cleared lessons.
  int GetCurLesosnLevel() const;

  // --- What the device remembers ---

  /// The key under which this account keeps a preference, such as GLOBAL::SAVE_TUTORIAL_MAIN.
  std::string PreferenceKey(std::string_view name) const;
  /// Whether `day` (yyyyMMdd) lies before today.
  static bool CheckNextDay(int day);
  /// Whether today's attendance is still to be taken.
  bool CheckLastAttend() const { return CheckNextDay(LocalData.LastAttendDay); }
  bool IsShowNotiPopup() const { return CheckNextDay(LocalData.NotShow_Day_Noti); }
  bool IsShowEventPopup() const { return CheckNextDay(LocalData.NotShow_Day_Event); }
  void SaveLastAttend() { SaveToday(LocalData.LastAttendDay); }
  void SaveNotShowDay_Noti() { SaveToday(LocalData.NotShow_Day_Noti); }
  void SaveNotShowDay_Event() { SaveToday(LocalData.NotShow_Day_Event); }
  void SaveLocalInfo();

  int UserID = 0;
  std::string Email;
  std::string SNS;  ///< How the account signs in: "" e-mail, "K" Kakao, "N" Naver, "T" guest...
  bool HasKidInfo = false;
  std::string KidName;
  std::string kidBirth;
  std::string kidSex;
  bool IsLessonFreeStudy = false;
  bool IsActFreeStudy = false;
  // Despite their names, which are the server's, these three are true when something is unread.
  bool IsNoticeRead = false;
  bool IsMsgRead = false;
  bool IsQnaRead = false;
  bool IsFirstMain = false;  ///< The main map has not yet been shown since signing in.
  StudyInfo Info;
  bool IsSelectedPlayer = false;
  int CurAvater = -1;
  std::vector<ProfileInfo> AvatarList;
  std::vector<platform::Image> ProfileSprites;  ///< Parallel to AvatarList.
  AccountLocalData LocalData;

 private:
  /// -1 when no avatar has that id.
  int FindAvatar(int avatarId) const;
  bool HasAvatarAt(int index) const { return index >= 0 && index < std::ssize(AvatarList); }
  void SaveToday(int& day);
};

}  // namespace lyrabee::Container
