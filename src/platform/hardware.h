#pragma once

// What a report of a fault says about the machine.

namespace lyrabee::platform {

/// Everything is drawn by the processor.
inline constexpr const char* kGraphicsDeviceName = "Software renderer";

int MemoryMegabytes();

}  // namespace lyrabee::platform
