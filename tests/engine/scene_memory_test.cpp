#include <cstring>
#include <memory>
#include <vector>

#include "base/memory.h"
#include "engine/engine_fixture.h"
#include "engine/scenes.h"

namespace lyrabee {
namespace {

using SceneMemory = test::EngineFixture;

/// Keeps the compiler from leaving out a block that is written and never read.
char* volatile written;

TEST_F(SceneMemory, WhatANewSceneFreesAsItSettlesGoesBackToTheSystem) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' allocator holds freed blocks back on purpose";
#endif
#endif
  constexpr int kBlocks = 512;
  constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
  constexpr double kMegabytes = 32;
  constexpr double kSlack = 8;
  constexpr int kOneSecond = 60;
  // Scratch, as a scene reads and decodes its files, with what it keeps lying between.
  std::vector<std::unique_ptr<char[]>> kept;
  Scenes::Define("busy", [&](Node&) {
    std::vector<std::unique_ptr<char[]>> scratch;
    for (int i = 0; i < kBlocks; ++i) {
      written = scratch.emplace_back(std::make_unique<char[]>(kBlockBytes)).get();
      std::memset(written, 1, kBlockBytes);
      kept.push_back(std::make_unique<char[]>(1));
    }
  });
  const double before = memory::ResidentNow().now;
  Scenes::Load("busy");
  Step();
  EXPECT_GT(memory::ResidentNow().now, before + kMegabytes - kSlack) << "the heap keeps freed pages";
  Step(kOneSecond);
  EXPECT_LT(memory::ResidentNow().now, before + kSlack);
}

}  // namespace
}  // namespace lyrabee
