/*
 * Runs the attendance card and the reward popup that follows it. Show counts the stamped days in
 * the server's answer and draws the card; with motion, CoMotion then drops the stamp on the newest
 * day, has that item play its own effect and opens the reward. OnFixedUpdate meanwhile counts down
 * the time the card has left. Flags keep both popups from closing in the middle of their motion,
 * and closing destroys their nodes.
 */
#include "shell/account/attendance.h"

#include <chrono>

#include <fmt/core.h>

#include "base/text.h"
#include "core/account/account_manager.h"
#include "core/account/language_manager.h"
#include "core/media/sound_manager.h"
#include "engine/app.h"
#include "engine/sounds.h"
#include "engine/time.h"
#include "platform/machine.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/popup_manager.h"

namespace lyrabee::Container {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int kDayPoints = 5;
constexpr int kFullCardTobble = 1;
constexpr int kStampSparkles = 26;
constexpr float kStampDrop = 400;
constexpr float kStampSink = 0.1F * kWorldUnit;

/// From now to the end of a day written as "2020-07-12"; none for anything else.
Ticks TimeLeftUntilEndOf(const std::string& day) {
  const std::vector<std::string> fields = text::Split(day, '-');
  if (fields.size() != 3) return {};
  // A part that is not a number becomes 0, which leaves the refusal to the validity check below.
  const auto number = [&](int field) { return text::ParseInt(fields[field]).value_or(0); };
  const platform::LocalTime midnight{.year = number(0), .month = number(1), .day = number(2)};
  if (!platform::IsValid(midnight)) return {};

  // Counted on the wall calendar, where every day has 24 hours.
  using namespace std::chrono;
  const auto on_calendar = [](const platform::LocalTime& time) {
    return local_days(year(time.year) / time.month / time.day) + hours(time.hour) + minutes(time.minute) +
           seconds(time.second) + milliseconds(time.millisecond);
  };
  // The end is the midnight after the day: for "2020-07-12", at 18:00 on the 11th, 30 hours are
  // left. Once the day is over the result is negative.
  return on_calendar(midnight) + days(1) - on_calendar(App::Machine().clock.LocalNow());
}

}  // namespace

void Container_Popup_Attend_Item::Init(int day, bool isChecked) {
  Day = day;
  ui_.Txt_Day->SetText(LanguageManager::Instance().GetText("popup_attend_day"_key, {std::to_string(day)}));
  ui_.Sp_Board->SetTint(isChecked ? ui_.BoardColor_Checked : ui_.BoardColor_Nor);
  ui_.Sp_RewordBoard->SetTint(isChecked ? ui_.RewordBoardColor_Checked : ui_.RewordBoardColor_Nor);
  ui_.Obj_StempIcon->SetActive(!isChecked);
  ui_.Obj_Foot->SetActive(isChecked);
  ui_.Obj_Score->SetActive(isChecked);
}

Routine Container_Popup_Attend_Item::CoStempMotion() {
  // The item turns to its checked look at once, but its score waits until the ghost is gone.
  Init(Day, true);
  ui_.Obj_Score->SetActive(false);

  // The ghost is a sibling at the same position, so growing and fading it leaves the item itself
  // alone.
  Node& ghost = GetNode().Parent()->Spawn("Ghost", ui_.copy).At(GetNode().Position());
  auto& copy = *ghost.Get<Container_Popup_Attend_Item>();
  copy.Init(Day, true);
  copy.ui_.Obj_Score->SetActive(false);
  tween::Scale(ghost, 1.5F, 0.5, {.ease = Ease::kOutSine});
  tween::Fade(copy.ui_.Sp_Board->GetNode(), 0, 0.25, {.delay = 0.25});
  // The scaling takes 0.5 seconds and the fade ends at 0.25 + 0.25, so both are over before the
  // ghost is destroyed.
  co_await Seconds(0.5);

  ghost.Destroy();
  ui_.Obj_Score->SetActive(true);
}

void Container_Popup_Attend::Show(const Json& res, bool isMotion) {
  // Cleared first, because Hide does nothing while it is set.
  IsPlaying = false;
  InitAttend(res);
  // A card without a stamped day is not shown. Hide destroys the node, so nothing may follow it
  // here.
  if (CurCount <= 0) return Hide();
  InitUI(isMotion);
  Show();
  if (IsMotion) StartRoutine(CoMotion());
}

void Container_Popup_Attend::Hide() {
  if (IsPlaying) return;
  UIPanelObject::Hide();
  GetNode().Destroy();
}

void Container_Popup_Attend::InitAttend(const Json& res) {
  const Json& card = res["attendInfo"];
  CurCount = 0;
  for (int day = 1; day <= kDays; ++day) {
    // Just the number of stamped days is kept, so the card is drawn as filled from day 1 without
    // gaps. The clamp lets each day add one at most.
    CurCount += std::clamp(card[fmt::format("day{}Yn", day)].AsInt(), 0, 1);
  }
  const StudyInfo& record = AccountManager::Instance().Info;
  ui_.Txt_Epoint->SetText(std::to_string(record.sumEpoint));
  ui_.Txt_Ppoint->SetText(std::to_string(record.sumPpoint));
  RemainTime = TimeLeftUntilEndOf(card["endDay"].AsString()).count();
}

void Container_Popup_Attend::InitUI(bool isMotion) {
  IsMotion = isMotion;
  // The day at `CurCount` is left open for the stamp; without the motion that is the day after the newest.
  if (!isMotion) ++CurCount;
  // With a count of 3, the motion checks days 1 and 2 and stamps day 3. Without it the count
  // becomes 4, so days 1 to 3 are checked. A full card without motion leaves no current item,
  // which only CoMotion needs.
  for (int day = 1; day <= kDays; ++day) {
    auto& item = *ui_.trAttendGroup->Child(day - 1).Get<Container_Popup_Attend_Item>();
    item.Init(day, day < CurCount);
    if (day == CurCount) CurItem = item;
  }
}

void Container_Popup_Attend::OnFixedUpdate() {
  // The text stops changing when time runs out, and is never set for an end day that could not be
  // read.
  if (RemainTime <= 0) return;
  using namespace std::chrono;
  // Whole days are split off first, so 30 hours show as 1 day and 6 hours.
  const auto whole_days = floor<days>(Ticks(RemainTime));
  const hh_mm_ss rest(Ticks(RemainTime) - whole_days);
  const auto digits = [](auto span) { return std::to_string(span.count()); };
  ui_.Txt_RemainTime->SetText(LanguageManager::Instance().GetText(
      "popup_attend_time"_key,
      {digits(whole_days), digits(rest.hours()), digits(rest.minutes()), digits(rest.seconds())}));
  // The clock was read once in InitAttend; from there the time falls by one fixed step per call.
  RemainTime -= duration_cast<Ticks>(duration<float>(Time::kFixedSeconds)).count();
}

// Needs the current item that InitUI sets. Show guarantees a count of at least 1, and the sum
// cannot pass `kDays`, so with motion there is one.
Routine Container_Popup_Attend::CoMotion() {
  Node& stamp = *ui_.Obj_Stemp;
  IsPlaying = true;
  CommonUI::Instance().TouchLock(true);
  stamp.SetActive(false);
  co_await Seconds(0.5);

  const Vec2 target = CurItem->GetNode().WorldPosition();
  stamp.SetWorldPosition(target);
  stamp.SetY(stamp.Y() + kStampDrop);
  stamp.SetAlpha(1);
  stamp.SetActive(true);
  tween::MoveWorldY(stamp, target.y - kStampSink, 0.2, {.ease = Ease::kInQuad});
  // The squash fills the second half of the fall and ends with it, at 0.2 seconds, when the sound
  // plays.
  tween::Scale(stamp, Vec2{1.2, 0.8}, 0.1, {.ease = Ease::kOutSine, .delay = 0.1});
  co_await Seconds(0.2);

  SoundManager::Instance().Play(Sound("shell/account/stamp"));
  ui_.Particle->GetNode().SetWorldPosition(target);
  ui_.Particle->Burst(kStampSparkles);
  tween::Scale(stamp, 1.0F, 0.2, {.ease = Ease::kOutSine});
  // The fade is over 0.7 seconds after landing, well within the wait of 1.5 below.
  tween::Fade(stamp, 0, 0.2, {.delay = 0.5});
  CurItem->Show_StempMotion();
  ui_.ShakeControl->Shaking(0.2, 5);
  co_await Seconds(1.5);

  // The reward popup takes a touch lock of its own in CoShow, so this one is given back first.
  CommonUI::Instance().TouchLock(false);
  const LanguageManager& texts = LanguageManager::Instance();
  // With motion the count includes the day just stamped, so the last stamp earns the full-card
  // reward in place of the day's points.
  if (CurCount == kDays) {
    PopupManager::Instance().ShowReword(RewordType::Tobble, kFullCardTobble,
                                        texts.GetText("popup_attend_reward_tobble"_key));
  } else {
    PopupManager::Instance().ShowReword(RewordType::BonusPoint, kDayPoints,
                                        texts.GetText("popup_attend_reward_point"_key));
  }
  IsPlaying = false;
}

void Container_Popup_Reword::Show(RewordType reword_type, int count, const std::string& comment) {
  // Set before the popup is shown, so Hide is ignored until CoShow has finished.
  IsMotion = true;
  InitReword(reword_type, count, comment);
  Show();
  StartRoutine(CoShow());
}

void Container_Popup_Reword::Hide() {
  if (IsMotion) return;
  UIPanelObject::Hide();
  GetNode().Destroy();
}

void Container_Popup_Reword::InitReword(RewordType reword_type, int count, const std::string& comment) {
  // The enum's value is the index of the icon, so the order of `arIcons` must follow RewordType.
  ShowOnly(ui_.arIcons, static_cast<int>(reword_type));
  ui_.Txt_Comment->SetText(comment);
  ui_.Txt_Count->SetText(fmt::format("x{}", count));
}

Routine Container_Popup_Reword::CoShow() {
  Node& board = *ui_.Obj_Board;
  CommonUI::Instance().TouchLock(true);
  SoundManager::Instance().Play(Sound("shell/account/reward"));
  board.SetScale(0.5F);
  // The delays chain the three tweens into a bounce from 0.5 to 1.2, 0.8 and 1.0. It takes 0.3
  // seconds and ends before the second particles start at 0.5.
  tween::Scale(board, 1.2F, 0.1);
  tween::Scale(board, 0.8F, 0.1, {.delay = 0.1});
  tween::Scale(board, 1.0F, 0.1, {.delay = 0.2});
  ui_.arParticles[0]->SetActive(true);
  co_await Seconds(0.5);
  ui_.arParticles[1]->SetActive(true);
  co_await Seconds(1);
  CommonUI::Instance().TouchLock(false);
  IsMotion = false;
}

}  // namespace lyrabee::Container
