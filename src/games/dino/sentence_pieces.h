#pragma once

#include "engine/widgets/drag_item.h"
#include "engine/widgets/label.h"
#include "platform/audio_clip.h"

namespace lyrabee::gameDino {

class sentenceDragItemScript;

/// The place of one word of the sentence.
class sentenceSlotScript : public Component {
 public:
  explicit sentenceSlotScript(Ref<Graphic> sprite) : sprite_(std::move(sprite)) {}

  /// `pos` is in world space.
  bool fn_isNear(Vec2 pos) const;
  void fn_setOverColor();
  void fn_setNorColor();

  std::string answer;

 private:
  Ref<Graphic> sprite_;
};

/// A log with one word on it.
class sentenceDragItemScript : public DragItem {
 public:
  struct Setup {
    Ref<Label> label_example;
    /// The moss that it lies on while it is on the ground.
    Ref<Node> img_log_bg;
    AudioClip acDropEffect;
  };
  explicit sentenceDragItemScript(Setup setup) : ui_(std::move(setup)) {}

  /// Writes the word on it and lays it at `start`, in world space.
  void fn_setExample(const std::string& word, Vec2 start);
  void fn_setStartPosition(double time);
  /// Falls out of its slot.
  void fn_movePosition();

  const std::string& example() const { return ui_.label_example->Text(); }

  Ref<sentenceSlotScript> hitSlot;
  Action<> on_move;
  Action<> on_drop;

 protected:
  void OnDragStart() override;
  void OnDrag(Vec2 world_delta) override;
  void OnDrop(Node* surface) override;

 private:
  Setup ui_;
  Vec2 startPos;
};

}  // namespace lyrabee::gameDino
