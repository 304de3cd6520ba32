#pragma once

#include <string>
#include <vector>

#include "core/account/global.h"
#include "core/account/singleton.h"

namespace lyrabee::Container {

/// The lesson flow: opens a lesson's activities, keeps the running score, and reports each play to the
/// server. The account is credited only once the server has accepted the report. When a request fails, the
/// server client shows the error and the flow stays where it was.
class LessonManager : public Singleton<LessonManager> {
 public:
  // --- Opening activities ---

  void StartLesson(int step, int lesson, int position);
  /// The seven activities of CurStep and CurLesson, by position.
  std::vector<ActData> LoadLessonList() const;
  /// Opens the activity at a position of LessonList with a fresh score; ignores any other position.
  void Jump(int position);
  void StartActivity(const ActData& entry);
  /// Opens a recorded story book; the server is not told.
  void StartStoryFolio(int step, int lesson);
  /// Goes on to the next activity, asking for the permissions that it needs, or home after the last.
  void Next();
  void ReStart();
  void SetStep(int step) { CurStep = step; }
  void SetLesson(int lesson) { CurLesson = lesson; }
  /// Unlike StudyInfo::IsOpenLesson, does not ask whether the step before is cleared.
  static bool IsOpenedLesson(int step, int lesson);

  // --- Points ---

  void AddScore(int score);
  void ResetScore();
  void SongPreform_Complete();
  /// Credits the running score at once. With `isMemoryScore` the result popup still counts it.
  void SaveScore(bool isMemoryScore);

  // --- Finishing ---

  /// Reports the end of an activity, or of a game's last stage, and shows the result. Without `retry` the
  /// popup does what suits the activity. `value` is the path of a video to share.
  void ActivityComplete(Action<> retry = {}, const std::string& value = {});

  // --- Games ---

  /// The stage stored for this lesson's game: 2 or 3 to resume there, less to begin.
  int GetLastGameStage() const;
  /// Registers a start, or a replay, of a stage.
  void StudyStart_Game(int stage, Action<> onSuccess);
  /// Reports a won stage and shows the result.
  void GameStageComplete(Action<> retry, Action<> next);
  /// Reports a lost stage; the shell calls it with every fail result.
  void GameClearCheck();

  int CurStep = 0;
  int CurLesson = 0;
  ActData CurActivity;
  std::vector<ActData> LessonList;  ///< Empty until a lesson is started.
  int CurIndex = 0;                 ///< The current position in LessonList.
  int CurStage = 0;                 ///< 1 to 3 in a game, else 0.
  int CurScore = 0;                 ///< Points not yet credited to the account.
  int PreAddedScore = 0;            ///< Points of this activity that SaveScore has credited.
  int PlayIdx = 0;                  ///< The server's number for the running play.

 private:
  void SendStudyStart(int stage, Action<> onSuccess);
  void SendStudyEnd(int points, int nextStage, Action<> onSuccess);
  void CreditActivity(Action<> retry, const std::string& value);
  void CreditScore();
};

}  // namespace lyrabee::Container
