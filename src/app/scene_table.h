#pragma once

namespace lyrabee {

inline constexpr const char* kFirstScene = "FirstScene";
inline constexpr const char* kDebugLauncherScene = "TestScene";

/// Tells the engine every scene's name and the function that builds it.
void DefineScenes();

}  // namespace lyrabee
