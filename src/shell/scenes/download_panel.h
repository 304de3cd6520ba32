#pragma once

#include <string>
#include <vector>

#include "engine/animation/particles.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/slider.h"

namespace lyrabee::Container {

/// Something to watch during a download: a friend who ducks and comes up as another.
class Container_DownLoadMotion : public Component {
 public:
  struct Setup {
    Ref<Particles> partEffect;
    Ref<Picture> spCharacter;
    /// At least two.
    std::vector<std::string> arImgs;
  };
  explicit Container_DownLoadMotion(Setup setup) : ui_(std::move(setup)) {}

  /// The picture keeps its height, and takes the new drawing's shape.
  void ChangeCharacterImg(int index);
  void ChangeRandomCharacter();

 protected:
  void OnStart() override;

 private:
  int ImageCount() const { return static_cast<int>(ui_.arImgs.size()); }

  Setup ui_;
  int CurIndex = 0;
};

/// Covers the screen while a lesson is downloaded and unpacked.
class Container_DownLoadPanel : public Component {
 public:
  struct Setup {
    Ref<Slider> ProgressBar;
    Ref<Label> txtProgress;
    Ref<Label> txtStateMessage;
    /// One of them is shown.
    std::vector<Ref<Node>> arAni;
  };
  explicit Container_DownLoadPanel(Setup setup) : ui_(std::move(setup)) {}

  void Show();
  /// From 0 to 1.
  void UpdateProgress(float value) const;
  void SetStateMessage(const std::string& text) const { ui_.txtStateMessage->SetText(text); }
  void Hide() { GetNode().Destroy(); }

 private:
  Setup ui_;
};

/// On its own layer, and hidden until its `Show`.
Container_DownLoadPanel& AddDownloadPanel();

}  // namespace lyrabee::Container
