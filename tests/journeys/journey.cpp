/*
 * Builds a test's app on its ground and clears both away. The ground is the first base, so it is
 * ready before the driver starts and outlives it, and the log listener hears the app's whole run.
 */
#include "journeys/journey.h"

#include <exception>
#include <iostream>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace lyrabee::test {
namespace {

driver::Options OptionsFor(const Journey::Setup& setup, JourneyGround& ground) {
  driver::Options options{
      .data = ground.folder.Path(), .settings = setup.settings, .seed = setup.seed, .now = setup.now};
  if (setup.with_proxy) {
    // The app gets the address of the proxy in place of the server's. The reference holds because
    // the ground outlives the driver.
    options.route = [&ground](const std::string& server) {
      ground.proxy = std::make_unique<ScriptedProxy>(server);
      return ground.proxy->Address();
    };
  }
  return options;
}

}  // namespace

JourneyGround::JourneyGround() {
  log::SetListener([](log::Level level, std::string_view line) {
    if (level == log::Level::kError && line.starts_with("Missing ")) ADD_FAILURE() << line;
  });
}

JourneyGround::~JourneyGround() { log::SetListener({}); }

Journey::Journey() : Journey(Setup{}) {}
Journey::Journey(const Setup& setup) : Driver(OptionsFor(setup, *this)) {}

std::vector<std::string> Journey::KoreanTexts() const {
  std::vector<std::string> korean;
  for (const driver::VisibleNode& node : Tree()) {
    if (node.text && text::HasHangul(*node.text)) korean.push_back(node.path + ": " + *node.text);
  }
  return korean;
}

Journey::~Journey() {
  if (proxy) proxy->Release();
  // A step that threw is not yet recorded as a failure while the stack unwinds, so the exceptions
  // are counted too.
  if (!testing::Test::HasFailure() && std::uncaught_exceptions() == 0) return;
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  // Names of parameterised tests hold slashes, which would be read as folders.
  const std::string name =
      text::ReplaceAll(std::string(test.test_suite_name()) + "." + test.name(), "/", "-");
  const std::string file = files::Parent(files::ProgramFolder()) + "/failures/" + name + ".png";
  if (files::Write(file, Screenshot().EncodePng(), files::Durability::kCached))
    std::cout << "The last screen: " << file << '\n';
}

}  // namespace lyrabee::test
