#pragma once

#include "server/call.h"

/// The API's endpoints. Each returns the keys that its answer adds to the envelope, or throws a `Refusal`.
/// Who may call which is in the table of api.cpp.
namespace lyrabee::server {

// sign_in.cpp
Record ReloadResource(Call& call);
Record StartSession(Call& call);
Record CheckLogin(Call& call);
Record Login(Call& call);
Record CheckProviderAccount(Call& call);
Record CheckEmail(Call& call);
Record Join(Call& call);
Record SearchPassword(Call& call);

// account.cpp
Record CheckPassword(Call& call);
Record ChangePassword(Call& call);
Record ChangeKidInfo(Call& call);
Record Resign(Call& call);
Record ReloadAll(Call& call);

// avatars.cpp
Record ListAvatars(Call& call);
Record MakeAvatar(Call& call);
Record DeleteAvatar(Call& call);
Record RenameAvatar(Call& call);
Record ChooseAvatar(Call& call);
Record ListRanking(Call& call);

// study.cpp
Record ListStudy(Call& call);
Record StartStudy(Call& call);
Record EndStudy(Call& call);
Record ChangeStudyType(Call& call);

// performances.cpp
Record ListPerformances(Call& call);
Record AddPerformance(Call& call);
Record RenamePerformance(Call& call);

// attendance.cpp
Record AttendanceCard(Call& call);

// post_box.cpp
inline constexpr const char* kWelcomeBannerPath = "/resources/welcome_banner.png";
Record ListNotices(Call& call);
Record ListMessages(Call& call);
Record CollectMessagePoints(Call& call);
Record ListQuestions(Call& call);
Record AddQuestion(Call& call);
Record MarkRead(Call& call);

// Steps that several endpoints share.

/// Gives the signed-in account today's stamp and its reward, once a day. Returns the card's first day.
int StampToday(Call& call);

/// The four point totals of the signed-in account.
Record PointTotals(Call& call);

/// The "avatarIdx" of the body, which must be an avatar of the signed-in account.
int OwnAvatar(Call& call);

void SendWelcomeMessage(Call& call, int account);

}  // namespace lyrabee::server
