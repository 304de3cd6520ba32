#pragma once

#include "engine/animation/motion.h"

namespace lyrabee::UnderWater {

/// Grows a figure's width and height together. It works through the node's scale, so that it suits a puppet
/// as well as a picture; nothing else should scale that node.
class TweenSpriteSize : public Component {
 public:
  struct Setup {
    int From_Width = 0;
    int To_Width = 0;
    int From_Height = 0;
    int To_Height = 0;
    float Duration = 1;
    Ease Width_Curve = Ease::kOutBack;
    Ease Height_Curve = Ease::kOutBack;
    bool OnStartPlay = false;
  };
  explicit TweenSpriteSize(Setup setup) : setup_(setup) {}

  void Play();

 protected:
  void OnStart() override;

 private:
  Tweener& AddTweener(Property scale, float from, float to, Ease curve) const;

  Setup setup_;
  Ref<Tweener> tw;
  Ref<Tweener> th;
};

}  // namespace lyrabee::UnderWater
