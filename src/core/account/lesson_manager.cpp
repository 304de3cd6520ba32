#include "core/account/lesson_manager.h"

#include <algorithm>

#include "core/account/account_manager.h"
#include "core/account/shell_link.h"
#include "core/media/permission_manager.h"
#include "core/media/sound_manager.h"
#include "core/net/network_manager.h"

namespace lyrabee::Container {
namespace {

using GLOBAL::GAME_STAGE_COUNT;

constexpr int kSongPerformancePoints = 5;
/// A guide record above every stage, so that no guide is due any more.
constexpr int kAllGuidesSeen = GAME_STAGE_COUNT + 1;

AccountManager& Account() { return AccountManager::Instance(); }

int ClampStage(int stage) { return std::clamp(stage, 1, GAME_STAGE_COUNT); }

Action<> GoHome(LessonManager* flow, Container_Main_State state) {
  return {flow, [state] { Shell().MoveHome(state); }};
}

}  // namespace

void LessonManager::StartLesson(int step, int lesson, int position) {
  CurStep = step;
  CurLesson = lesson;
  LessonList = LoadLessonList();
  Jump(position);
}

std::vector<ActData> LessonManager::LoadLessonList() const {
  const std::array codes = {ActCode::PhonemeIntro, ActCode::WordRecog,
                            ActCode::StoryApp,     GLOBAL::GameOfLesson(CurStep, CurLesson),
                            ActCode::StoryBook,    ActCode::ListenPreform,
                            ActCode::SongPreform};
  return {codes.begin(), codes.end()};
}

void LessonManager::Jump(int position) {
  if (position < 0 || position >= std::ssize(LessonList)) return;
  Account().SaveLastLesson(CurStep, CurLesson, position + 1);
  CurIndex = position;
  ResetScore();
  StartActivity(LessonList[position]);
}

void LessonManager::StartActivity(const ActData& entry) {
  const auto show = [this, entry] {
    CurActivity = entry;
    Shell().ShowActivity(entry);
  };
  if (CurIndex == ActivityIndex::Game) {
    // A game registers each of its stages itself.
    CurStage = ClampStage(GetLastGameStage());
    show();
  } else {
    CurStage = 0;
    SendStudyStart(CurStage, {this, show});
  }
}

void LessonManager::StartStoryFolio(int step, int lesson) {
  CurStep = step;
  CurLesson = lesson;
  CurActivity = ActData(ActCode::StoryFolio);
  Shell().ShowActivity(CurActivity);
}

void LessonManager::Next() {
  if (LessonList.empty()) return;
  const Action<> go_home = GoHome(this, Container_Main_State::ActMap);
  const Action<> go_on = {this, [this] { Jump(CurIndex + 1); }};
  const auto if_allowed = [&](PermissionType permission, const Action<>& then) -> Action<> {
    return {this, [=] { PermissionManager::Instance().CheckPermission(permission, then, go_home); }};
  };

  const int next = CurIndex + 1;
  if (next >= std::ssize(LessonList)) {
    go_home();
  } else if (next == ActivityIndex::Audiobook) {
    if_allowed(PermissionType::Microphone, go_on)();
  } else if (next == ActivityIndex::Perfomance) {
    if_allowed(PermissionType::Microphone, if_allowed(PermissionType::Camera, go_on))();
  } else {
    go_on();
  }
}

void LessonManager::ReStart() {
  if (Shell().IsTestMode()) {
    StartActivity(CurActivity);
  } else {
    Jump(CurIndex);
  }
}

bool LessonManager::IsOpenedLesson(int step, int lesson) {
  return GLOBAL::IsInCourse(step, lesson) &&
         (Account().IsLessonFreeStudy || lesson <= Account().Info.GetCurStudyLesson(step));
}

void LessonManager::AddScore(int score) {
  CurScore += score;
  Shell().SetScoreText(AddCapped(Account().Info.sumLpoint, CurScore));
}

void LessonManager::ResetScore() {
  CurScore = 0;
  PreAddedScore = 0;
  Shell().SetScoreText(Account().Info.sumLpoint);
}

void LessonManager::SongPreform_Complete() { AddScore(kSongPerformancePoints); }

void LessonManager::SaveScore(bool isMemoryScore) {
  CreditScore();
  if (isMemoryScore) PreAddedScore += CurScore;
  CurScore = 0;
}

void LessonManager::ActivityComplete(Action<> retry, const std::string& value) {
  SendStudyEnd(CurScore, 0, {this, [this, retry, value] { CreditActivity(retry, value); }});
}

void LessonManager::CreditActivity(Action<> retry, const std::string& value) {
  SoundManager::Instance().StopAllSound();
  CreditScore();
  Account().AddClearCount(CurStep, CurLesson, CurIndex);
  if (CurIndex == ActivityIndex::Game) Account().SaveGameStage(CurStep, CurLesson, 1);
  Account().SetGuideStage(CurActivity.Code, kAllGuidesSeen);

  // What the child has made is offered for a look, in place of another try.
  ResultPopupType kind = ResultPopupType::Success;
  Action<> default_retry = {this, [this] { ReStart(); }};
  if (CurActivity.Code == ActCode::StoryBook) {
    kind = ResultPopupType::GoStoryFolio;
    default_retry = GoHome(this, Container_Main_State::StoryBook);
  } else if (CurActivity.Code == ActCode::SongPreform) {
    kind = ResultPopupType::GoSongFolio;
    default_retry = GoHome(this, Container_Main_State::SongFolios);
  }
  Shell().ShowResult(retry ? retry : default_retry, {this, [this] { Next(); }}, kind,
                     std::to_string(CurScore + PreAddedScore), value);
  CurScore = 0;
}

int LessonManager::GetLastGameStage() const {
  return Account().Info.GetStage(CurStep, CurLesson, ActivityIndex::Game);
}

void LessonManager::StudyStart_Game(int stage, Action<> onSuccess) {
  CurStage = ClampStage(stage);
  const auto begin = [this, stage = CurStage, onSuccess] {
    Account().SetGuideStage(CurActivity.Code, stage);
    Account().SaveGameStage(CurStep, CurLesson, stage);
    onSuccess();
  };
  SendStudyStart(CurStage, {this, begin});
}

void LessonManager::GameStageComplete(Action<> retry, Action<> next) {
  const int next_stage = CurStage >= GAME_STAGE_COUNT ? 0 : CurStage + 1;
  const auto credit = [this, next_stage, retry, next] {
    Account().SetGuideStage(CurActivity.Code, CurStage + 1);
    Account().SaveGameStage(CurStep, CurLesson, next_stage);
    CreditScore();
    Shell().ShowResult(retry, next, ResultPopupType::Success, std::to_string(CurScore), {});
    CurScore = 0;
  };
  SendStudyEnd(CurScore, next_stage, {this, credit});
}

void LessonManager::GameClearCheck() {
  if (CurIndex != ActivityIndex::Game) return;
  // Reaching the last stage with points earned clears the game, so a hard sentence never bars the lesson.
  const auto credit = [this] {
    if (CurStage == GAME_STAGE_COUNT && Account().IsClearGameStage(CurStep, CurLesson)) {
      Account().AddClearCount(CurStep, CurLesson, CurIndex);
    }
  };
  SendStudyEnd(0, CurStage, {this, credit});
}

void LessonManager::SendStudyStart(int stage, Action<> onSuccess) {
  const auto started = [this, onSuccess](int playIdx) {
    PlayIdx = playIdx;
    onSuccess();
  };
  NetworkManager::Instance().Request_Study_Start(Account().UserID, CurStep, CurLesson, CurIndex + 1, stage,
                                                 {this, started}, {});
}

void LessonManager::SendStudyEnd(int points, int nextStage, Action<> onSuccess) {
  NetworkManager::Instance().Request_Study_End(Account().UserID, PlayIdx, points, nextStage,
                                               std::move(onSuccess), {});
}

void LessonManager::CreditScore() { Account().AddScore(CurStep, CurLesson, CurIndex, CurScore); }

}  // namespace lyrabee::Container
