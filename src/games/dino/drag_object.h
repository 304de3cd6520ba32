#pragma once

#include "engine/widgets/drag_item.h"
#include "engine/widgets/picture.h"
#include "platform/audio_clip.h"

namespace lyrabee::gameDino {

/// A picture in a bubble, which swells in the hand. It rests at its parent's origin.
class dragObjectScript : public DragItem {
 public:
  struct Setup {
    Ref<Node> img_bubble;
    Ref<Node> img_bubble_bg;
    Ref<Picture> img_example;
    AudioClip dropEnd;
  };
  explicit dragObjectScript(Setup setup) : ui(std::move(setup)) {}

  void SetHeld(bool held);
  void SlideBack();

  const Setup ui;
  /// Its word.
  std::string example;
  Action<> on_drop;

 protected:
  void OnAttach() override { SetHeld(false); }
  void OnPress() override;
  void OnRelease() override { SetHeld(false); }
  void OnDragStart() override;
  void OnDrop(Node* /*surface*/) override { on_drop(); }
};

}  // namespace lyrabee::gameDino
