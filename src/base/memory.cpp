#include "base/memory.h"

#include <malloc.h>

namespace lyrabee::memory {
namespace {

/// The main thread's and one for all the workers': more only spread the free space thinner.
constexpr int kArenas = 2;

/// Before any static object can start a thread: the limit holds from the second arena that is made.
[[gnu::constructor(101)]] void ShareArenas() { mallopt(M_ARENA_MAX, kArenas); }

}  // namespace

void ReturnFreed() { malloc_trim(0); }

}  // namespace lyrabee::memory
