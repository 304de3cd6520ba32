#include "base/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

namespace lyrabee::memory {
namespace {

/// A few for all threads, whose small blocks go through a cache of each thread's own anyway. With only one,
/// the threads that rasterise pictures side by side waited for each other at every block: a frame that
/// makes thirty small drawings took a fifth longer, and a first frame that rasterises every picture of a
/// busy scene nearly twice as long.
constexpr int kArenas = 4;
/// Blocks from this size on are mapped on their own. Left to itself, the allocator raises this bound to the
/// size of each mapped block that is freed, up to 32 MB, and from then on keeps pictures in the heap, where
/// small blocks that last settle between them and keep their pages from going back. It stays above a
/// 1280 x 720 frame of a film, which is made anew for every frame shown, and whose mapping would cost more
/// than the frame's painting can spare.
constexpr int kOwnMappingBytes = 4 << 20;
/// Free space at the top of an arena is given back at once beyond this, down to the pad below. Giving the
/// heap back reaches the top of the first arena only, so the others keep what lies between: with the bound
/// at 8 MB and no pad, what the app held on the main map wandered by up to 10 MB from one run to the next.
/// The pad keeps some of it for the next blocks to come from the top: with nothing kept, the slowest frame as
/// a lesson map scrolled, which rasterises two of its pictures, took twice as long.
constexpr int kTopKeptBytes = 2 << 20;
constexpr int kTopPadBytes = 1536 << 10;
constexpr double kKilobytesPerMegabyte = 1024;

/// Before any static object can start a thread: the limit holds from the second arena that is made.
[[gnu::constructor(101)]] void ShareArenas() {
  mallopt(M_ARENA_MAX, kArenas);
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kTopKeptBytes);
  mallopt(M_TOP_PAD, kTopPadBytes);
}

}  // namespace

void ReturnFreed() { malloc_trim(0); }

Resident ResidentNow() {
  Resident resident;
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    double kilobytes = 0;
    if (key == "VmRSS:" && status >> kilobytes) resident.now = kilobytes / kKilobytesPerMegabyte;
    if (key == "VmHWM:" && status >> kilobytes) resident.peak = kilobytes / kKilobytesPerMegabyte;
  }
  return resident;
}

}  // namespace lyrabee::memory
