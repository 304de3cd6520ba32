#pragma once

#include "core/content/lesson_data.h"
#include "engine/node.h"

namespace lyrabee {
class Button;
class Particles;
class Picture;
}  // namespace lyrabee

namespace lyrabee::UnderWater {

/// A word's picture in a bubble that can be tapped and popped.
class UnderWater_Bubble_Item : public Component {
 public:
  struct Setup {
    Ref<Button> button;
    Ref<Picture> spWordImg;
    Ref<Node> spBubble;
    Ref<Particles> ptcBubble;
    /// For appearing and for a tap.
    AudioClip acBlub;
    AudioClip acPop;
  };
  explicit UnderWater_Bubble_Item(Setup setup) : ui_(std::move(setup)) {}

  /// A tap calls `btn_callback` with `index`.
  void Init(int index, const Container::WordData& data, Action<int> btn_callback);
  void Show();
  void Hide(bool IsShowMotion);
  void SetEnableButton(bool enable) const;
  /// Pops the skin, and leaves the picture.
  void ShowBubbleMotion() const;

  Container::WordData wordData;

 protected:
  void OnAttach() override;

 private:
  void OnSelectBubble() const;

  Setup ui_;
  int bubble_index = 0;
  Action<int> Btn_callback;
};

}  // namespace lyrabee::UnderWater
