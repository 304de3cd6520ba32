#pragma once

// The process's heap. The app frees much at a change of screen (a scene's nodes, sounds and pictures), and
// its worker threads allocate too. Every program that links this has one heap for all of its threads, in
// place of one for each thread that ever allocated: with one each, the free space of the heaps is spread
// too thin to be given back, and the resident memory only ever grows. Blocks of a few megabytes
// and more, such as a large picture's pixels, are mapped apart from the heap and so go back to the system as
// soon as they are freed; what is freed in the heap goes back at a change of scene and once a scene has
// settled.

namespace lyrabee::memory {

/// Gives the heap's free pages back to the system.
void ReturnFreed();

/// In MB, as the system counts this process: what it holds in memory now, and the most it has held.
struct Resident {
  double now = 0;
  double peak = 0;
};
Resident ResidentNow();

}  // namespace lyrabee::memory
