#pragma once

#include "engine/animation/puppet.h"
#include "games/dino/drag_object.h"
#include "games/dino/sentence_pieces.h"

// What both the stages and their how-to pages are built from.
namespace lyrabee::gameDino {

/// The backdrop of that name, with clouds that drift over it.
void AddLandscape(Node& parent, const std::string& name);

/// A drawing of this game's, in its "idle" state unless told.
Placed<Puppet> AddFigure(Node& parent, const std::string& name, std::string state = "idle");
/// The word on the flying dinosaur's leaf, for a figure at `origin`.
Placed<Label> AddLeafWord(Node& parent, Vec2 origin, float scale);

Placed<dragObjectScript> AddBubble(Node& parent, std::string name);
Placed<sentenceDragItemScript> AddLog(Node& parent, std::string name);
/// A hanging one hangs by vines from above the screen.
Placed<sentenceSlotScript> AddSlot(Node& parent, std::string name, bool hanging = true);

}  // namespace lyrabee::gameDino
