#include "core/account/account_manager.h"

#include <algorithm>

#include "base/log.h"
#include "core/account/save_manager.h"
#include "core/account/shell_link.h"
#include "core/account/time_utility.h"
#include "core/account/yes_no.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kLocalDataName = "AccoutData";
constexpr int kStudyInOrder = 1;

}  // namespace

Json AccountLocalData::ToJson() const {
  return Json::Array({LastAttendDay, NotShow_Day_Noti, NotShow_Day_Event});
}

std::optional<AccountLocalData> AccountLocalData::FromJson(const Json& fields) {
  if (fields.Items().size() != 3 || !std::ranges::all_of(fields.Items(), &Json::IsInteger)) return {};
  return AccountLocalData{fields.At(0).AsInt(), fields.At(1).AsInt(), fields.At(2).AsInt()};
}

void AccountManager::InitByRemote(const Json& answer) {
  UserID = answer["userIdx"].AsInt();
  Email = answer["email"].AsString();
  SNS = answer["sns"].AsString();
  KidName = answer["kidName"].AsString();
  kidBirth = answer["kidBirth"].AsString();
  kidSex = answer["kidSex"].AsString();
  HasKidInfo = !KidName.empty();
  LocalData = SaveManager::Instance()
                  .LoadData<AccountLocalData>(PreferenceKey(kLocalDataName))
                  .value_or(AccountLocalData());
}

void AccountManager::UpdateStudyData(const Json& answer) {
  IsLessonFreeStudy = answer["studyTypeLesson"].AsInt() != kStudyInOrder;
  IsActFreeStudy = answer["studyTypeActivity"].AsInt() != kStudyInOrder;
  Info.UpdateByRemote(answer);
}

void AccountManager::Refresh_ByRemote(const Json& answer) {
  Info.UpdatePoint_ByRemote(answer);
  IsNoticeRead = ReadYesNo(answer["noticeReadYn"]);
  IsMsgRead = ReadYesNo(answer["messageReadYn"]);
  IsQnaRead = ReadYesNo(answer["qnaReadYn"]);
}

void AccountManager::SaveLastLesson(int step, int lesson, int act) {
  if (!IsSelectedPlayer) return;
  if (step != Info.LastStep || lesson != Info.LastLesosn) {
    Info.BeforeStep = Info.LastStep;
    Info.BeforeLesson = Info.LastLesosn;
  }
  log::Debug("BeforLesson : {}", Info.BeforeLesson);
  log::Debug("LastLesson : {}", Info.LastLesosn);
  Info.LastStep = step;
  Info.LastLesosn = lesson;
  Info.LastAct = act;
}

void AccountManager::AddScore(int step, int lesson, int position, int score) {
  ActStudyInfo* act = Info.FindAct(step, lesson, position);
  if (!IsSelectedPlayer || act == nullptr) return;
  for (int* total : {&Info.sumLpoint, &Info.sumUpoint, &act->sumLpoint}) *total = AddCapped(*total, score);
}

int AccountManager::GetLessonScore(int step, int lesson) const {
  int score = 0;
  for (int position = 0; position < GLOBAL::MAX_LESSON_ACT_COUNT; ++position) {
    score = AddCapped(score, Info.GetAct(step, lesson, position).sumLpoint);
  }
  return score;
}

void AccountManager::AddClearCount(int step, int lesson, int position) {
  ActStudyInfo* act = Info.FindAct(step, lesson, position);
  if (!IsSelectedPlayer || act == nullptr) return;
  act->sumRetry = AddCapped(act->sumRetry, 1);
  if (act->sumRetry == 1 && Info.IsStepClear(step)) Shell().SetClearStep(step);
}

bool AccountManager::IsClearActivity(int step, int lesson, int position) const {
  return IsSelectedPlayer && Info.GetAct(step, lesson, position).IsCleared();
}

void AccountManager::SaveGameStage(int step, int lesson, int stage) {
  if (IsSelectedPlayer) Info.SetStage(step, lesson, ActivityIndex::Game, stage);
}

bool AccountManager::IsClearGameStage(int step, int lesson) const {
  return Info.GetAct(step, lesson, ActivityIndex::Game).sumLpoint > 0;
}

void AccountManager::SetGuideStage(ActCode code, int stage) {
  if (IsSelectedPlayer) Info.SetGuideStage(code, stage);
}

bool AccountManager::IsShowGuide(ActCode code, int stage) const {
  return !IsSelectedPlayer || Info.IsShowGuide(code, stage);
}

int AccountManager::GetCurLesosnLevel() const {
  const int cleared = Info.GetClearLessonCount();
  return static_cast<int>(
      std::ranges::count_if(GLOBAL::NEED_LESSON_COUNT, [cleared](int needed) { return cleared >= needed; }));
}

std::string AccountManager::PreferenceKey(std::string_view name) const {
  return fmt::format("{}{}", UserID, name);
}

bool AccountManager::CheckNextDay(int day) { return day < Content::Common::TimeUtility::getToday(); }

void AccountManager::SaveToday(int& day) {
  day = Content::Common::TimeUtility::getToday();
  SaveLocalInfo();
}

void AccountManager::SaveLocalInfo() {
  SaveManager::Instance().SaveData(PreferenceKey(kLocalDataName), LocalData);
}

}  // namespace lyrabee::Container
