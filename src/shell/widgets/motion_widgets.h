#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/motion.h"
#include "engine/node.h"

namespace lyrabee {

/// A frame animation that keeps to a window of its drawings: the positions from `StartIndex` up to, but
/// without, `MaxFrame`. It runs on unscaled time.
class UISpriteAniMaxFrame : public FrameAnimation {
 public:
  struct Setup {
    std::string NamePrefix;
    int StartIndex = 1;
    int MaxFrame = 10;
    int FrameRate = 8;
    /// Matters only when there are fewer drawings than `MaxFrame`.
    bool IsLoop = true;
    /// Gives the picture the size of each drawing.
    bool PixelSnap = false;
    bool IsPlayAwake = true;
  };
  explicit UISpriteAniMaxFrame(Setup setup);

  void Play(Action<> onFinish = {});
  /// Drops the finish action.
  void Stop();

 protected:
  void OnStart() override { active_ = window_.IsPlayAwake; }
  void OnUpdate() override;

 private:
  void Advance();

  Setup window_;
  Action<> OnFinish;
  int frameIndex;
  float elapsed_ = 0;
  bool active_ = false;
};

/// Sends frame animations back to their first drawing, by the name of their node.
class motionControlScript : public Component {
 public:
  void resetBegining(std::string_view type) const;

  std::vector<Ref<FrameAnimation>> motions;
};

/// Drifts to and fro, ten seconds each way, by whole pixels of the screen on the frames of idle motion.
class MoveCloude : public Component {
 public:
  struct Setup {
    bool isRight = false;
  };
  explicit MoveCloude(Setup setup) : isRight(setup.isRight) {}

 protected:
  void OnEnable() override { StartRoutine(CoMove()); }
  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine CoMove();

  // They outlast the routine, so that a cloud which is hidden and shown again never wanders off.
  bool isRight;
  float timer_ = 0;
  std::optional<float> startX_;
  float travelled_ = 0;
};

/// Shifts as the device is tilted, and never by more than `radius`.
class GyroscopeMoveObject : public Component {
 public:
  struct Setup {
    float radius = 10;
  };
  explicit GyroscopeMoveObject(Setup setup) : radius(setup.radius) {}

 protected:
  void OnStart() override { oriPos = GetNode().Position(); }
  void OnUpdate() override;

 private:
  float radius;
  Vec2 oriPos;
};

/// Scales each child of its node by how near that is to `trCenter`.
class UICenterOnScale : public Component {
 public:
  struct Setup {
    Ref<Node> trCenter;
    float Min_Scale = 0.8F;
    /// In world units: from here on a child has `Min_Scale`.
    float Distence = 1;
  };
  explicit UICenterOnScale(Setup setup) : setup_(std::move(setup)) {}

 protected:
  void OnFixedUpdate() override;

 private:
  Setup setup_;
};

}  // namespace lyrabee
