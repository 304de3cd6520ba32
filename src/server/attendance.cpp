#include "server/endpoints.h"

// A stamp card runs for seven days from its first stamp. The first visit after that starts a new one.
namespace lyrabee::server {
namespace {

constexpr int kCardDays = 7;

// The app announces these same rewards: points for a stamp, or currency for the one that fills the card.
constexpr int kStampPoints = 5;
constexpr int kFullCardCurrency = 1;

}  // namespace

int StampToday(Call& call) {
  const int account = call.session.account;
  const int today = call.now.day;
  int card =
      call.db.Int("SELECT MAX(card_start) FROM attendance WHERE account = ? AND card_start BETWEEN ? AND ?",
                  account, today - kCardDays + 1, today);
  if (card == 0) card = today;

  if (call.db.Run("INSERT OR IGNORE INTO attendance VALUES (?, ?, ?)", account, today, card) == 1) {
    const bool full = call.db.Int("SELECT COUNT(*) FROM attendance WHERE account = ? AND card_start = ?",
                                  account, card) == kCardDays;
    call.db.Run("UPDATE accounts SET bonus_points = bonus_points + ?, currency = currency + ? WHERE id = ?",
                full ? 0 : kStampPoints, full ? kFullCardCurrency : 0, account);
  }
  return card;
}

Record AttendanceCard(Call& call) {
  const int card = StampToday(call);
  Record info;
  for (int i = 0; i < kCardDays; ++i) {
    info["day" + std::to_string(i + 1) + "Yn"] =
        call.db.Int("SELECT 1 FROM attendance WHERE account = ? AND day = ?", call.session.account, card + i);
  }
  info["endDay"] = DayText(card + kCardDays - 1, '-');
  return {{"attendInfo", info}};
}

}  // namespace lyrabee::server
