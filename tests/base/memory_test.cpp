#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>

#include "base/memory.h"

namespace lyrabee {
namespace {

/// Keeps the compiler from leaving out a block that is written and never read.
void* volatile written;

TEST(Memory, APictureSizedBlockGoesBackToTheSystemEachTimeItIsFreed) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the sanitizers' allocator holds freed blocks back on purpose";
#endif
#endif
  constexpr std::size_t kBytes = std::size_t{16} << 20;  // a 2048 x 2048 picture
  constexpr double kMegabytes = 16;
  constexpr double kSlack = 4;
  const double before = memory::ResidentNow().now;
  // Left to itself, the allocator would keep the second block in the heap, since the first was freed.
  for (int block = 1; block <= 3; ++block) {
    auto* pixels = static_cast<char*>(std::malloc(kBytes));
    std::memset(pixels, 1, kBytes);
    written = pixels;
    EXPECT_GT(memory::ResidentNow().now, before + kMegabytes - kSlack) << "block " << block;
    std::free(pixels);
    EXPECT_LT(memory::ResidentNow().now, before + kSlack) << "block " << block;
  }
  EXPECT_GT(memory::ResidentNow().peak, before + kMegabytes - kSlack);
}

}  // namespace
}  // namespace lyrabee
