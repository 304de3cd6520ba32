#pragma once

#include "engine/node.h"
#include "platform/audio_clip.h"

namespace lyrabee::ListenAndChoose {

/// The background and its music. It draws the variant that sets the look of the whole activity.
class BG : public Component {
 public:
  static constexpr int kVariantCount = 3;

  struct Setup {
    AudioClip _backgroundMusic;
    /// Builds the scenery of a course step in one variant.
    void (*build)(Node& parent, int stepNum, int variant) = nullptr;
  };
  explicit BG(Setup setup) : setup_(std::move(setup)) {}

  void init(int stepNum);

  int randNum = 0;

 protected:
  void OnWake() override;

 private:
  Setup setup_;
};

}  // namespace lyrabee::ListenAndChoose
