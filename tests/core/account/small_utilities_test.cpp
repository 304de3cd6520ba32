/*
 * Tests small helpers: copying a stream, hiding a node meant for the editor, and naming a node in
 * a log line.
 */
#include "core/account/small_utilities.h"

#include <sstream>

#include "core_support/core_fixture.h"
#include "engine/node.h"

namespace lyrabee {
namespace {

using SmallUtilitiesTest = test::CoreFixture;

TEST_F(SmallUtilitiesTest, CopyToTakesTheLastShortChunkToo) {
  std::istringstream source("skip" + std::string(20'000, 'x'));
  // The copy must begin at the stream's current position, so the four skipped letters may not turn
  // up in the target.
  source.ignore(4);
  std::ostringstream target;
  Extensions::CopyTo(source, target);
  EXPECT_EQ(target.str(), std::string(20'000, 'x'));
}

TEST_F(SmallUtilitiesTest, AnEditorsNodeHidesItselfAndALogLineNamesIt) {
  const Node& guide = App::Root().Add<JustEditorObject>("Guide");
  EXPECT_FALSE(guide.IsActive());
  DebugX::LogWarning("left over", &guide);
  EXPECT_THAT(Log(), testing::HasSubstr("left over (Guide)"));
}

}  // namespace
}  // namespace lyrabee
