#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/memory.h"
#include "engine/engine_fixture.h"
#include "engine/scenes.h"

namespace lyrabee {
namespace {

using SceneMemory = test::EngineFixture;

TEST_F(SceneMemory, WhatANewSceneFreesAsItSettlesGoesBackToTheSystem) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' allocator holds freed blocks back on purpose";
#endif
#endif
  constexpr int kBlocks = 512;
  constexpr std::size_t kBlockBytes = std::size_t{64} << 10;
  constexpr std::size_t kKeptBytes = 64;
  constexpr double kMegabytes = 32;
  constexpr double kSlack = 8;
  constexpr int kOneSecond = 60;
  // Scratch, as a scene reads and decodes its files, with what it keeps lying between, so that the heap
  // cannot give the freed pages back by itself.
  std::vector<void*> kept;
  Scenes::Define("busy", [&](Node&) {
    std::vector<void*> blocks(kBlocks);
    for (void*& block : blocks) block = std::memset(std::malloc(kBlockBytes), 1, kBlockBytes);
    for (void* block : blocks) kept.push_back(std::realloc(block, kKeptBytes));  // in place
  });
  Scenes::Load("busy");
  Step();
  const double built = memory::ResidentNow().now;
  Step(kOneSecond);
  EXPECT_LT(memory::ResidentNow().now, built - kMegabytes + kSlack);
  for (void* block : kept) std::free(block);
}

}  // namespace
}  // namespace lyrabee
