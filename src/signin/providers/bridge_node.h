#pragma once

#include "engine/app.h"
#include "engine/placed.h"

namespace lyrabee {

/// The app's one bridge of that type, made on first use. A plug-in addresses its messages to a node by name,
/// so the node lies below the root, where it outlives scenes.
template <class Bridge>
Bridge& BridgeNamed(const char* name) {
  if (const Node* node = App::Root().Find(name)) return *node->Get<Bridge>();
  return *App::Root().Add<Bridge>(name);
}

}  // namespace lyrabee
