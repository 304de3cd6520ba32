/*
 * Fills a grid node with a random row of rain and thunder clouds, and plays and ends their
 * animation together. init spawns the clouds and soon after raises every second one; playAnim and
 * stopAnim drive whatever cloudList holds. Hiding the node empties the row, so init has to run
 * again before the clouds can play once more.
 */
#include "activities/word_recognition/fail_anim_controller_script.h"

#include "base/log.h"
#include "engine/animation/animator.h"
#include "engine/placed.h"
#include "engine/random.h"
#include "engine/widgets/layout.h"

namespace lyrabee::ListenAndChoose {
namespace {

constexpr int kFewestClouds = 3;
constexpr int kMostClouds = 5;
/// Late enough for the grid to have placed them.
constexpr double kStaggerDelay = 0.1;
constexpr float kStaggerHeight = 30;

}  // namespace

void failAnimControllerScript::init() {
  log::Debug("init fail Animation");
  // The upper bound is exclusive, hence the + 1.
  for (int left = Random::Range(kFewestClouds, kMostClouds + 1); left > 0; --left) {
    const Template& kind = Random::Range(0, 2) == 0 ? ui_.thunderAnimObject : ui_.rainAnimObject;
    cloudList.emplace_back(GetNode().Spawn("Cloud", kind)->Get<Animator>());
  }
  GetNode().Get<Grid>()->Reposition();
  After(kStaggerDelay, [this] { StaggerClouds(); });
}

void failAnimControllerScript::StaggerClouds() {
  // Of five clouds, 0, 2 and 4 rise by 30.
  for (std::size_t i = 0; i < cloudList.size(); i += 2) {
    Node& cloud = cloudList[i]->GetNode();
    cloud.SetY(cloud.Y() + kStaggerHeight);
  }
}

void failAnimControllerScript::playAnim() {
  for (const auto& cloud : cloudList) cloud->Play("AnimClip");
}

void failAnimControllerScript::stopAnim() {
  for (const auto& cloud : cloudList) cloud->SetTrigger("end");
}

void failAnimControllerScript::OnDisable() {
  GetNode().DestroyChildren();
  // The list refers to animators on the children just destroyed, so it must go with them.
  cloudList.clear();
}

}  // namespace lyrabee::ListenAndChoose
