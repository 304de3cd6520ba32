#pragma once

#include "engine/node.h"

// The scenes from launch to the main scene, and the two that are passed on the way to and from an activity.

namespace lyrabee::Container {

inline constexpr const char* kInitScene = "InitScene";

void BuildFirstScene(Node& root);
void BuildInitScene(Node& root);
void BuildStartScene(Node& root);
void BuildLoadScene(Node& root);
void BuildLoadingScene(Node& root);
void BuildEmptyScene(Node& root);

}  // namespace lyrabee::Container
