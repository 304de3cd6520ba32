/*
 * Holds the text and follow-up for each result in one table, which both functions read. Envelope
 * looks up a single result for the start of an answer; ErrorTable gives the app the listed errors
 * in advance, so that it knows what to do when a code arrives. Because both draw on the same rows,
 * the message in an answer and the one in the table agree for the same language.
 */
#include "server/result.h"

#include <algorithm>
#include <array>

namespace lyrabee::server {
namespace {

/// What the app does once its error popup is closed. `kUnlisted` keeps a code out of the error table.
enum class FollowUp { kUnlisted = -1, kNone = 0, kLogOut = 1, kRestart = 2 };

// The rows below are filled by position, so the order of these fields matters.
struct Outcome {
  Result result;
  FollowUp follow_up;
  Phrase message;
};

// The app compares this text exactly, in both flavours, and leaves the warning to its form.
constexpr const char* kEmailTaken = "이미 등록된 email 이 있습니다.";

// A result needs a row here before it can be passed to Envelope. `kUnlisted` rows are still found
// there; they are only left out of the table sent to the app. The rows' order is also the order of
// that table.
constexpr auto kOutcomes = std::to_array<Outcome>({
    {Result::kOk, FollowUp::kUnlisted, {"OK", "OK"}},
    {Result::kBadRequest,
     FollowUp::kNone,
     {"The server could not understand that request.", "서버가 요청을 이해하지 못했습니다."}},
    {Result::kServerFault,
     FollowUp::kNone,
     {"The server could not save that. Is the disk full?",
      "서버가 저장하지 못했습니다. 저장 공간을 확인해 주세요."}},
    {Result::kUnknownSession,
     FollowUp::kRestart,
     {"The connection was lost. Lyrabee will start again.",
      "연결이 끊어졌습니다. 처음부터 다시 시작합니다."}},
    {Result::kNotSignedIn, FollowUp::kLogOut, {"Please sign in again.", "다시 로그인해 주세요."}},
    {Result::kNotYours,
     FollowUp::kNone,
     {"That was not found in this account.", "이 계정에서 찾을 수 없습니다."}},
    {Result::kWrongPassword, FollowUp::kNone, {"The password is not right.", "비밀번호가 맞지 않습니다."}},
    {Result::kNoMail,
     FollowUp::kNone,
     {"This server sends no mail, so it cannot reset a password.",
      "이 서버는 메일을 보내지 않아 비밀번호를 재설정할 수 없습니다."}},
    {Result::kEmailTaken, FollowUp::kUnlisted, {kEmailTaken, kEmailTaken}},
    {Result::kProviderAccountTaken,
     FollowUp::kNone,
     {"This account has already joined. Please sign in.", "이미 가입한 계정입니다. 로그인해 주세요."}},
    {Result::kPlayNotOpen,
     FollowUp::kNone,
     {"This activity has already ended or was never started.", "이미 끝났거나 시작하지 않은 활동입니다."}},
    {Result::kLoadFailed,
     FollowUp::kLogOut,
     {"The account could not be loaded. Please sign in again.",
      "계정을 불러오지 못했습니다. 다시 로그인해 주세요."}},
    {Result::kUnknownAccount,
     FollowUp::kUnlisted,
     {"There is no such account.", "가입되지 않은 계정입니다."}},
    {Result::kAlreadyDone, FollowUp::kUnlisted, {"That has been done already.", "이미 처리되었습니다."}},
});

}  // namespace

// The search result is used without a test for "not found", which relies on each result having its
// row. The first match counts, so a second row for the same result would have no effect here.
Record Envelope(Result result, Language language) {
  const Outcome& outcome = *std::find_if(kOutcomes.begin(), kOutcomes.end(),
                                         [result](const Outcome& each) { return each.result == result; });
  return {{"resultCode", result}, {"resultMessage", outcome.message.In(language)}};
}

// For a Korean app, the kUnknownSession entry has actionType 2, the Korean text for the user and
// the English one for the developer, which stays English in both flavours.
Record ErrorTable(Language language) {
  Record table = Record::array();
  for (const Outcome& outcome : kOutcomes) {
    if (outcome.follow_up == FollowUp::kUnlisted) continue;
    table.push_back({{"code", outcome.result},
                     {"actionType", outcome.follow_up},
                     {"noticeForUser", outcome.message.In(language)},
                     {"noticeForDeveloper", outcome.message.english}});
  }
  return table;
}

}  // namespace lyrabee::server
