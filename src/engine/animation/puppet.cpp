/*
 * Poses a cut-out drawing from keyed clips and caches one transform per part for drawing.
 * CurrentPose blends two keys and then the fade from the state before; VisibleParts picks the
 * alternates, PartTransform chains a part to its parents, and PoseToShow joins both in rig order,
 * a zero determinant meaning hidden. OnLateUpdate marks a pose as due, and UpdateShown takes it,
 * called from Draw or earlier for anchors. shown_ and fade_from_ are indexed by part, so whatever
 * changes the rig must clear both.
 */
#include "engine/animation/puppet.h"

#include "base/log.h"
#include "engine/animation/pacing.h"
#include "engine/app.h"
#include "engine/canvas.h"
#include "engine/random.h"
#include "platform/machine.h"

namespace lyrabee {
namespace {

/// Long enough to hide the jump between two states, short enough not to blur a quick reaction.
constexpr float kPlayFadeSeconds = 0.12F;
constexpr float kBlinkSeconds = 0.12F;
constexpr float kShortestBlinkPause = 3;
constexpr float kLongestBlinkPause = 5;

/// In pixels of the screen: the step by which an idle part's width and height change.
constexpr float kSizeStep = 4;

constexpr std::string_view kEyes = "eyes-";
constexpr std::string_view kMouth = "mouth-";

/// Shows `id` in place of the other parts of its family.
void Choose(const PuppetRig& rig, std::string_view family, std::string_view id, std::vector<bool>& visible) {
  // An id that no part has leaves the family as it was, so a pose may name eyes that this drawing
  // lacks.
  if (rig.IndexOf(id) < 0) return;
  for (std::size_t i = 0; i < visible.size(); ++i) {
    if (rig.parts[i].id.starts_with(family)) visible[i] = rig.parts[i].id == id;
  }
}

}  // namespace

// Puppet is an Animator, so this Graphic on the same node does its drawing and holds its tint.
class Puppet::Figure : public Graphic {
 public:
  explicit Figure(const Puppet& puppet) : puppet_(puppet) {}
  void Draw(Canvas& canvas) const override { puppet_.Draw(canvas, Tint()); }

 private:
  const Puppet& puppet_;  // On the same node, so never gone before this.
};

void Puppet::OnAttach() {
  figure_ = GetNode().Attach<Figure>(*this);
  SetArt(setup_.art, setup_.swaps);
  SetPlayFade(kPlayFadeSeconds);
  until_blink_ = Random::Between(kBlinkSeconds, kLongestBlinkPause);

  // The clips must be loaded before DefineAs looks into them, and the states defined before
  // HasState can find the default one.
  clips_ = &PuppetClips::Load(setup_.clips.empty() ? setup_.art : setup_.clips);
  for (const auto& entry : clips_->clips) DefineAs(entry.first, entry.first);
  if (HasState(setup_.state)) SetDefaultState(setup_.state);
}

void Puppet::SetArt(std::string art, const ColorSwaps& swaps) {
  setup_.art = std::move(art);
  // This is a copy of the cached rig, so that Wear can merge into it without changing other
  // puppets.
  rig_ = PuppetRig::Load(setup_.art, swaps);
  fade_from_.clear();
  shown_.clear();
  // A drawing without parts may have an empty canvas, by which the pivot below would divide.
  if (rig_.parts.empty()) return;
  GetNode().SetSize(rig_.canvas);
  // The pivot is a share of the canvas with y up: origin (300, 672) on a canvas of 600 by 700
  // gives (0.5, 0.04).
  GetNode().SetPivot({rig_.origin.x / rig_.canvas.x, 1 - rig_.origin.y / rig_.canvas.y});
}

void Puppet::Wear(const std::string& art, const ColorSwaps& swaps) {
  rig_.Merge(PuppetRig::Load(art, swaps));
  fade_from_.clear();
  shown_.clear();
}

void Puppet::SetPartShown(std::string_view part, bool shown) {
  // Erasing first keeps an id in the list at most once, so one call to show undoes any number to
  // hide.
  std::erase(left_out_, part);
  if (!shown) left_out_.emplace_back(part);
  shown_.clear();
}

Clip& Puppet::DefineAs(std::string state, std::string_view clip) {
  // This resets a state of the same name, so keys and cues have to be added after this call, on
  // the clip it returns.
  Clip& defined = Define(state) = {};
  const auto entry = clips_->clips.find(clip);
  // Clips without keys are turned away here, since back() below and CurrentPose both need at least
  // one.
  if (entry == clips_->clips.end() || entry->second.keys.empty()) {
    log::Error("Missing animation clip: {} of {}", clip, setup_.art);
    return defined;
  }
  const PoseClip& poses = entry->second;
  state_clips_[std::move(state)] = &poses;
  if (poses.loop) defined.Loop();
  return defined.Lasts(poses.keys.back().time).Then(poses.next);
}

Placed<Node> Puppet::AddAnchor(std::string name, std::string part) {
  auto anchor = GetNode().Add(std::move(name));
  anchors_.emplace_back(anchor, std::move(part));
  // Places the new anchor at once, rather than leaving it at its starting position until the next
  // late update.
  OnLateUpdate();
  return anchor;
}

void Puppet::OnUpdate() {
  until_blink_ -= Delta();
  // The eyes are shut while less than kBlinkSeconds remain, so each blink fills the end of a
  // pause; the new pause opens them again.
  if (until_blink_ < 0) until_blink_ = Random::Between(kShortestBlinkPause, kLongestBlinkPause);
  Animator::OnUpdate();
}

void Puppet::OnLateUpdate() {
  // One that comes to rest in the middle of a blink opens its eyes first.
  const bool resting = IsResting();
  if (resting && !resting_ && until_blink_ < kBlinkSeconds) {
    // The test for a blink is strict, so exactly kBlinkSeconds already counts as open.
    until_blink_ = kBlinkSeconds;
    pose_due_ = true;
  }
  resting_ = resting;
  // The flag is set here but not cleared, so a pose stays due over frames that are not drawn.
  if (!Idles() || shown_.size() != rig_.parts.size() || IsPuppetStepFrame()) pose_due_ = true;
  if (anchors_.empty()) return;
  UpdateShown();
  const Sample sample = CurrentPose();
  for (const auto& [anchor, part] : anchors_) {
    const int index = rig_.IndexOf(part);
    // Anchors are not taken off the list when their node goes, and a change of drawing may remove
    // their part.
    if (!anchor || index < 0) continue;
    // What is held goes with the part as it is shown.
    const Affine transform =
        static_cast<std::size_t>(index) < shown_.size() && shown_[index].Determinant() != 0
            ? shown_[index]
            : PartTransform(sample, index);
    anchor->SetPosition(transform.Apply(rig_.parts[index].pivot) * Vec2{1, -1});
    // The first column gives the turn, clockwise as y is down, and the column lengths give the
    // scale: (0, 2) becomes -90 degrees and a width scale of 2.
    anchor->SetRotation(-Degrees(std::atan2(transform.b, transform.a)));
    anchor->SetScale({std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)});
  }
}

void Puppet::UpdateShown() const {
  if (!pose_due_ && shown_.size() == rig_.parts.size()) return;
  // Cleared even if the new pose is then dropped as too similar; the next one is again compared
  // with shown_, so small moves add up.
  pose_due_ = false;
  const bool idles = Idles();
  Shown now = PoseToShow();
  bool seen = !idles || shown_.size() != now.size();
  if (!seen) {
    // shown_ holds stepped sizes, so the new pose must be stepped too before the two are compared.
    KeepToSizeSteps(now);
    const Affine to_screen = kScreenFromWorld * GetNode().WorldTransform() * kYDown;
    const Rect canvas = Rect::Between({}, rig_.canvas);
    for (std::size_t i = 0; i < now.size() && !seen; ++i) {
      const bool shows = now[i].Determinant() != 0;
      seen = shows != (shown_[i].Determinant() != 0) ||
             (shows && PixelsMoved(to_screen * shown_[i], to_screen * now[i], canvas) >= kLeastSeenMove);
    }
  } else if (idles) {
    KeepToSizeSteps(now);
  }
  // One visible change replaces the whole pose, which keeps the parts joined.
  if (seen) shown_ = std::move(now);
}

Puppet::Sample Puppet::CurrentPose() const {
  Sample sample{nullptr, std::vector<PartPose>(rig_.parts.size())};
  if (const auto entry = state_clips_.find(State()); entry != state_clips_.end()) {
    const std::vector<PoseClip::Key>& keys = entry->second->keys;
    std::size_t to = 0;
    while (to + 1 < keys.size() && keys[to].time <= StateTime()) ++to;
    // With keys at 0, 0.5 and 1, time 0.6 lies between the second and third, a share of 0.2 before
    // easing. Before the first key or after the last, both indices are equal and that pose holds.
    const std::size_t from = to > 0 && keys[to].time > StateTime() ? to - 1 : to;
    const float span = keys[to].time - keys[from].time;
    const float share = span > 0 ? Eased(keys[to].ease, (StateTime() - keys[from].time) / span) : 0;

    // The lookups need no check, since ReadClip keeps no key whose pose is unknown. Alternates
    // follow the earlier key, as they cannot be blended.
    sample.key_pose = &clips_->poses.find(keys[from].pose)->second;
    const Pose& next_pose = clips_->poses.find(keys[to].pose)->second;
    for (std::size_t i = 0; i < sample.parts.size(); ++i) {
      sample.parts[i] = Lerp(sample.key_pose->Of(rig_.parts[i].id), next_pose.Of(rig_.parts[i].id), share);
    }
  }
  if (FadeShare() < 1 && fade_from_.size() == sample.parts.size()) {
    for (std::size_t i = 0; i < sample.parts.size(); ++i) {
      // A wheel that has turned on must not spin all the way back.
      PartPose from = fade_from_[i];
      // Takes the turn nearest to the target: from 20 to 350 becomes from 380 to 350, 30 degrees
      // instead of 330.
      from.degrees = sample.parts[i].degrees + std::remainder(from.degrees - sample.parts[i].degrees, 360.0F);
      sample.parts[i] = Lerp(from, sample.parts[i], FadeShare());
    }
  }
  return sample;
}

Affine Puppet::PartTransform(const Sample& sample, int part) const {
  Affine transform;
  // Bounded, in case a drawing names its parents in a circle.
  for (std::size_t depth = 0; part >= 0 && depth < rig_.parts.size(); ++depth) {
    const PartPose& pose = sample.parts[part];
    const Vec2 pivot = rig_.parts[part].pivot;
    // Each round puts the parent's motion outside the child's, so a part follows its whole chain.
    // About its own pivot a part is scaled, then turned, then shifted.
    transform = Affine::Translation(pivot + pose.offset) * Affine::Rotation(pose.degrees) *
                Affine::Scaling(pose.scale) * Affine::Translation(-pivot) * transform;
    part = rig_.IndexOf(rig_.parts[part].parent);
  }
  return Affine::Translation(-rig_.origin) * transform;
}

std::vector<bool> Puppet::VisibleParts(const Pose* pose) const {
  std::vector<bool> visible;
  for (const PuppetRig::Part& part : rig_.parts) visible.push_back(!part.alternate);

  for (std::size_t i = 0; pose && i < visible.size(); ++i) {
    const std::string& id = rig_.parts[i].id;
    if (!rig_.parts[i].alternate || id.starts_with(kEyes) || id.starts_with(kMouth)) continue;
    // Naming an alternate is enough to show it, even if its values are those of rest.
    visible[i] = pose->parts.contains(id);
    // "arm-l-bent" stands in for "arm-l".
    const int plain = visible[i] ? rig_.IndexOf(std::string_view(id).substr(0, id.rfind('-'))) : -1;
    if (plain >= 0 && !rig_.parts[plain].alternate) visible[plain] = false;
  }
  if (pose) {
    Choose(rig_, kEyes, pose->eyes, visible);
    Choose(rig_, kMouth, pose->mouth, visible);
  }
  const int open_eyes = rig_.IndexOf("eyes-open");
  // Only open eyes blink; a pose that has chosen others keeps them.
  if (until_blink_ < kBlinkSeconds && open_eyes >= 0 && visible[open_eyes])
    Choose(rig_, kEyes, "eyes-blink", visible);

  // This comes last so that it overrules the pose and the blink.
  for (const std::string& id : left_out_) {
    if (const int index = rig_.IndexOf(id); index >= 0) visible[index] = false;
  }
  return visible;
}

bool Puppet::Idles() const {
  const auto entry = state_clips_.find(State());
  return entry != state_clips_.end() && entry->second->loop && FadeShare() == 1;
}

Puppet::Shown Puppet::PoseToShow() const {
  const Sample sample = CurrentPose();
  const std::vector<bool> visible = VisibleParts(sample.key_pose);
  Shown shown;
  for (std::size_t i = 0; i < visible.size(); ++i) {
    // Hidden parts keep their place in the list, so that its indices match the rig's.
    shown.push_back(visible[i] ? PartTransform(sample, static_cast<int>(i)) : Affine::Scaling({}));
  }
  return shown;
}

void Puppet::KeepToSizeSteps(Shown& pose) const {
  const Affine to_screen = kScreenFromWorld * GetNode().WorldTransform() * kYDown;
  const float pixels = App::Machine().device.pixel_scale;
  const auto stepped = [](float length) {
    // Lengths round to multiples of 4 and not below 4: 101 becomes 100, 103 becomes 104, and 1
    // becomes 4. Without the lower bound a small part would be flattened, which means hidden.
    return std::max(kSizeStep, std::round(length / kSizeStep) * kSizeStep);
  };
  for (std::size_t i = 0; i < pose.size(); ++i) {
    if (pose[i].Determinant() == 0) continue;
    // The canvas's sides on the screen: the columns of the part's whole transform.
    const Affine whole = to_screen * pose[i];
    const float wide = std::hypot(whole.a, whole.b) * rig_.canvas.x * pixels;
    const float high = std::hypot(whole.c, whole.d) * rig_.canvas.y * pixels;
    if (wide == 0 || high == 0) continue;
    const Vec2 pivot = rig_.parts[i].pivot;
    // The correction is applied before the pose's own transform and about the pivot, so the pivot
    // stays where the pose put it.
    pose[i] = pose[i] * Affine::Translation(pivot) *
              Affine::Scaling({stepped(wide) / wide, stepped(high) / high}) * Affine::Translation(-pivot);
  }
}

void Puppet::Draw(Canvas& canvas, Color tint) const {
  UpdateShown();
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const Affine& transform = shown_[i];
    if (transform.Determinant() == 0) continue;
    canvas.Draw(
        platform::DrawPicture{
            .artwork = rig_.parts[i].image, .destination = Rect::Between({}, rig_.canvas), .tint = tint},
        transform);
  }
}

}  // namespace lyrabee
