#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/puppet_clips.h"
#include "engine/animation/puppet_rig.h"
#include "engine/graphic.h"

namespace lyrabee {

/// A cut-out figure: an animator whose states are the clips of a .clips.json file. `Define` can add node
/// keys and cues to them. The node stands at the figure's origin and is as large as its canvas.
///
/// A state that loops, such as breathing, waving or flapping, is idle motion. Its pose is shown anew only on
/// the frames of a puppet's idle steps, once a part has moved enough to be seen; and each part's size on the
/// screen keeps to steps of a few pixels while its place and turn follow the pose, so that the few sizes that
/// a loop goes through are each rasterised once.
class Puppet : public Animator {
 public:
  struct Setup {
    std::string art;
    /// The clips file; the one beside the drawing when empty.
    std::string clips;
    /// The default state, if the clips have it.
    std::string state = "Idle";
    ColorSwaps swaps;
  };
  explicit Puppet(Setup setup) : setup_(std::move(setup)) {}
  explicit Puppet(std::string art, std::string clips = {}) : setup_{std::move(art), std::move(clips)} {}

  const std::string& ArtName() const { return setup_.art; }
  /// Exchanges the drawing, and takes off what was worn. The state plays on.
  void SetArt(std::string art, const ColorSwaps& swaps = {});
  /// Puts on the parts of another drawing of the same canvas: a costume, another head.
  void Wear(const std::string& art, const ColorSwaps& swaps = {});
  /// Leaves a part out whatever the pose says, or lets it show again.
  void SetPartShown(std::string_view part, bool shown);
  void SetTint(Color tint) { figure_->SetTint(tint); }

  /// Makes a state of another name out of one of the file's clips.
  Clip& DefineAs(std::string state, std::string_view clip);

  /// A new child that rides on a part's pivot, for something held or worn. It is drawn over the figure.
  Placed<Node> AddAnchor(std::string name, std::string part);

 protected:
  void OnAttach() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDisable() override {
    Animator::OnDisable();
    shown_.clear();
  }
  void OnStateEnding() override { fade_from_ = CurrentPose().parts; }

 private:
  class Figure;
  struct Sample {
    /// Decides which alternates show; null at rest.
    const Pose* key_pose = nullptr;
    /// In the order of the rig's parts.
    std::vector<PartPose> parts;
  };

  /// What is drawn: each part's transform, flattened for a part that does not show.
  using Shown = std::vector<Affine>;

  Sample CurrentPose() const;
  Shown PoseToShow() const;
  /// Takes the pose to show when one is due: on drawing, or in the frame's late update for a puppet that
  /// carries things on its parts. A frame that is not drawn then costs nothing to pose.
  void UpdateShown() const;
  /// Whether the pose being played is idle motion.
  bool Idles() const;
  /// Gives each part of an idle pose a size on the screen in whole steps.
  void KeepToSizeSteps(Shown& pose) const;
  /// From the drawing's coordinates to the node's canvas.
  Affine PartTransform(const Sample& sample, int part) const;
  std::vector<bool> VisibleParts(const Pose* pose) const;
  void Draw(Canvas& canvas, Color tint) const;

  Setup setup_;
  PuppetRig rig_;
  const PuppetClips* clips_ = nullptr;
  std::map<std::string, const PoseClip*, std::less<>> state_clips_;
  std::vector<PartPose> fade_from_;
  std::vector<std::string> left_out_;
  std::vector<std::pair<Ref<Node>, std::string>> anchors_;
  Ref<Graphic> figure_;
  // What is drawn, and whether it is to be taken anew; both kept up by drawing, which sees the puppet as
  // const.
  mutable Shown shown_;
  mutable bool pose_due_ = true;
  float until_blink_ = 0;
  bool resting_ = false;
};

}  // namespace lyrabee
