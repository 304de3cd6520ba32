/*
 * Serves the notices, messages and questions of an account. The single notice is put together at
 * each request, while messages and questions are rows. A message carries points that can be
 * collected once, which moves them to the account's bonus points; a question is stored with its
 * answer already filled in. MarkRead covers both kinds of row.
 */
#include "server/endpoints.h"

namespace lyrabee::server {
namespace {

constexpr Phrase kWelcomeNotice{"Welcome to Lyrabee!", "라이라비에 오신 것을 환영합니다!"};

constexpr Phrase kWelcomeMessage{"A welcome gift for you!", "가입을 환영하는 선물이에요!"};
constexpr int kWelcomePoints = 10;

// Nobody is there to answer, and a parent should not be left waiting.
constexpr Phrase kAutomaticAnswer{
    "This is an automatic reply. Lyrabee's server runs on this computer: your question is kept here, and "
    "nobody else can read or answer it.",
    "자동 답변입니다. 라이라비 서버는 이 컴퓨터에서 실행됩니다. 문의는 이 컴퓨터에만 보관되며, 다른 사람이 "
    "읽거나 답변할 수 없습니다."};
constexpr int kAnswered = 2;
// 32768 bytes in place of the usual 1024. The limit is on bytes, not characters: a Hangul syllable
// takes 3 in UTF-8, so about 10,900 of them fit.
constexpr std::size_t kMaxQuestionBytes = std::size_t{32} * 1024;

constexpr int kReadMessage = 1;
constexpr int kReadQuestion = 2;

}  // namespace

// Asking for the list is what marks the notices as read. The welcome notice has no row of its own;
// it is dated with the day the account joined.
Record ListNotices(Call& call) {
  const int account = call.session.account;
  call.db.Run("UPDATE accounts SET notices_read = 1 WHERE id = ?", account);
  const Record welcome = {
      {"title", kWelcomeNotice.In(call.language)},
      {"regDate", DayText(call.db.Int("SELECT joined_day FROM accounts WHERE id = ?", account))},
      {"banUrl", call.blobs.Origin() + kWelcomeBannerPath},
      {"link", ""},
      {"sort", "N"}};
  return {{"noticeList", Record::array({welcome})}};
}

// The title is stored as text in the language of this call, so it stays in that language whichever
// app lists it later. The account is a parameter and need not be the session's.
void SendWelcomeMessage(Call& call, int account) {
  call.db.Insert("INSERT INTO messages (account, title, points) VALUES (?, ?, ?)", account,
                 kWelcomeMessage.In(call.language), kWelcomePoints);
}

Record ListMessages(Call& call) {
  Record messages = call.db.Rows(
      "SELECT id AS postIdx, title, points AS point, collected AS getPointYn, read AS readUserYn"
      " FROM messages WHERE account = ? ORDER BY id DESC",
      call.session.account);
  // The app reads any number here, 0 too, as "yes".
  for (Record& message : messages) {
    // Swaps the column's number for a JSON boolean: 0 becomes false and 1 becomes true.
    for (const char* flag : {"getPointYn", "readUserYn"}) message[flag] = message[flag] != 0;
  }
  return {{"postList", messages}};
}

// The row is looked up by id and account together, so another account's message looks just like a
// missing one. With 5 bonus points, collecting the welcome gift of 10 gives 15; a second try finds
// `collected` at 1 and is refused before either update.
Record CollectMessagePoints(Call& call) {
  const int id = call.Int("postIdx");
  const auto message = call.db.Row("SELECT points, collected FROM messages WHERE id = ? AND account = ?", id,
                                   call.session.account);
  if (!message) throw Refusal(Result::kNotYours);
  Require(message->at("collected") == 0, Result::kAlreadyDone);

  call.db.Run("UPDATE messages SET collected = 1 WHERE id = ?", id);
  call.db.Run("UPDATE accounts SET bonus_points = bonus_points + ? WHERE id = ?",
              message->at("points").get<int>(), call.session.account);
  return {};
}

// The first "?" stands in the column list, so the constant is bound before the account. Every
// question reports the same result, and its answer bears the question's own date, since both are
// stored at once.
Record ListQuestions(Call& call) {
  return {
      {"qnaList", call.db.Rows("SELECT id AS qnaIdx, title, question, answer, ? AS result, date AS regDate,"
                               " date AS answerDate, read AS readUserYn"
                               " FROM questions WHERE account = ? ORDER BY id DESC",
                               kAnswered, call.session.account)}};
}

Record AddQuestion(Call& call) {
  call.db.Insert("INSERT INTO questions (account, title, question, answer, date) VALUES (?, ?, ?, ?, ?)",
                 call.session.account, call.NonEmptyText("title"),
                 call.NonEmptyText("question", kMaxQuestionBytes), kAutomaticAnswer.In(call.language),
                 DayText(call.now.day));
  return {};
}

Record MarkRead(Call& call) {
  // The bounds let only 1 and 2 through, so the second branch can only mean a question.
  const char* sql = call.Int("readType", kReadMessage, kReadQuestion) == kReadMessage
                        ? "UPDATE messages SET read = 1 WHERE id = ? AND account = ?"
                        : "UPDATE questions SET read = 1 WHERE id = ? AND account = ?";
  // Marking a row that is already read still counts as one changed row, so a repeated call
  // succeeds.
  Require(call.db.Run(sql, call.Int("msgQnaIdx"), call.session.account) == 1, Result::kNotYours);
  return {};
}

}  // namespace lyrabee::server
