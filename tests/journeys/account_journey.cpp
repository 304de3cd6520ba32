/*
 * Carries out the steps that the account tests share: giving an account a history through the API
 * client, signing in, passing the lock before the settings, and having one request refused. The
 * constructor creates the account and its avatar before a test body runs, while the app itself
 * signs in only when SignIn is called.
 */
#include "journeys/account_journey.h"

#include "base/text.h"
#include "core/net/net_defines.h"
#include "core/net/network_manager.h"
#include "driver/play.h"
#include "platform/simulated_machine.h"

namespace lyrabee::test {

AccountJourney::AccountJourney(const Settings& settings)
    : app({.settings = settings, .with_proxy = true}), api(Container::NetDefines::SERVER_URL()) {
  api.JoinByEmail(kEmail, kPassword);
  api.MakeAvatar("Mina");
}

void AccountJourney::Study(int step, int lesson, int act, int points, int seconds) {
  const int play = api.StartPlay(step, lesson, act, act == 4 ? 3 : 0);
  // Moving the clock between start and end gives the play its length without any real waiting.
  app.Machine().clock.Advance(std::chrono::seconds(seconds));
  ASSERT_EQ(api.EndPlay(play, points), 1);
}

void AccountJourney::SignIn() {
  auto& network = Container::NetworkManager::Instance();
  // The short waits let each reply arrive before the next call.
  app.Wait(0.1);
  network.Request_Session_Start({});
  app.Wait(0.1);
  network.Request_Session_Login({.userEmail = kEmail, .userPassword = kPassword}, {});
  app.Wait(0.1);
  driver::EnterAsGuest(app);  // It goes on with an account that is signed in.
  app.UntilReady("MainMap/Settings");
}

void AccountJourney::OpenSettings() {
  Choose("MainMap/Settings");
  app.UntilReady("LockPopup//Confirm");
  const std::string sum = Read("LockPopup//Question");  // "1 + 2 x 3 ="
  // Works only while all three numbers have one digit. The sum above gives 1 + 2 * 3 = 7, and a
  // result such as 14 is tapped as 1 and then 4.
  const auto term = [&](int place) { return sum.at(place) - '0'; };
  for (const char digit : std::to_string(term(0) + term(4) * term(8))) {
    app.Tap(driver::Target::Picture(std::string("shell/overlay/digit-") + digit));
  }
  Choose("LockPopup//Confirm");
}

void AccountJourney::Choose(const driver::Target& target) {
  app.TapWhenReady(target, 5);
  app.Wait(0.2);
}

void AccountJourney::Escape() {
  app.Key(platform::Key::kBack);
  app.Wait(0.2);
}

std::string AccountJourney::Read(const driver::Target& target) const {
  std::vector<std::string> texts;
  for (const driver::VisibleNode& node : target.FindAll()) {
    // Nodes without text are skipped, so no match gives an empty string.
    if (node.text) texts.push_back(*node.text);
  }
  return text::Join(texts, "|");
}

void AccountJourney::Refused(const std::string& path, const std::function<void()>& step) {
  constexpr int kUnlistedCode = 9999;
  app.proxy->Once(path, Reply::Code(kUnlistedCode, "Not now."));
  step();
  // The message has to be on screen first, or Escape would have no popup to close.
  app.Until(driver::Target::Text("Not now."), 5);
  Escape();
  app.UntilGone("ErrorPopup", 5);
}

}  // namespace lyrabee::test
