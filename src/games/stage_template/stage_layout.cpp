/*
 * Builds the scene that the stages share. `BuildStages` makes the hidden roots and the stage
 * manager, then runs one builder for each root; a builder calls `AddStageParts` for the common
 * parts and gets back references to them for its panels. The order of adding matters throughout,
 * as later nodes lie over earlier ones.
 */
#include "games/stage_template/stage_layout.h"

#include "engine/animation/puppet.h"
#include "engine/sounds.h"
#include "engine/widgets/picture.h"
#include "games/stage_template/action_sound_manager.h"
#include "games/stage_template/desc_anim_script.h"
#include "games/stage_template/stage_manager.h"
#include "shell/kit/buttons.h"
#include "shell/overlay/activity_game_title.h"
#include "shell/overlay/how_to.h"

namespace lyrabee {
namespace {

ActionSoundManager& AddSoundBank(Node& stage, const std::vector<std::string>& names) {
  std::vector<AudioClip> clips;
  clips.reserve(names.size());
  for (const std::string& name : names) clips.push_back(Sound(name));
  return stage.Add<ActionSoundManager>("Sounds", std::move(clips));
}

Placed<ActivityGuide> AddGuide(Node& stage, const std::vector<Template>& pages) {
  auto guide = AddActivityGuide(stage, pages);
  Node& root = guide;
  // The intro takes a tap anywhere, so the button only shows the child that one is wanted.
  root.Find("Close")->Get<Button>()->SetOnClick({});
  // A single page gets neither script nor animator, and the intro takes the missing script as a
  // sign to close at the first tap.
  if (pages.size() > 1) {
    root.Attach<descAnimScript>();
    root.Attach<Animator>()
        .Define(descAnimScript::kSecondPage)
        .Key(*root.FindDeep("Page1"), Property::kActive, {{0, 0}})
        .Key(*root.FindDeep("Page2"), Property::kActive, {{0, 1}});
  }
  return guide;
}

}  // namespace

void BuildStages(Node& scene, ActCode game,
                 const std::array<StageBuilder, GLOBAL::GAME_STAGE_COUNT>& builders) {
  StageRoots roots;
  for (int number = 1; auto& root : roots) root = scene.Add("Stage" + std::to_string(number++)).Hidden();
  // Attached before the builders run, because each `StageId` carries a reference to it. The fade
  // is added after the roots, to cover them.
  auto& manager = scene.Attach<StageManager>({.stages = roots, .fadeIMG = AddBlackout(scene, "Fade")});
  for (int i = 0; i < std::ssize(roots); ++i) {
    // Stage numbers start at 1 and the array at 0, so `builders[0]` builds stage 1.
    builders[i](*roots[i], {.game = game, .number = i + 1, .sManager = manager});
  }
}

StageParts AddStageParts(Node& stage, const StageId& id, const StageLook& look) {
  // `look.guide` must not be empty: `front` is read when no hint is given, and is undefined on an
  // empty vector.
  StageParts parts{.id = id,
                   .actionSoundManager = AddSoundBank(stage, look.sounds),
                   .affordance = look.hint ? look.hint : look.guide.front(),
                   .feedback_place = look.feedback_place,
                   .feedback_scale = look.feedback_scale};
  if (look.has_sound_button) {
    parts.soundBTN = kit::RoundButton(stage, "Listen", kit::kListen).At(kit::kBottomRight).Hidden();
  }
  // Added after the sound button, to cover it, and before the sign, the guide and the title, which
  // stay above it.
  parts.noneTouchZone = AddBlocker(stage, "Blocker").Hidden();
  parts.startIMG = AddStartSign(stage);
  parts.guide = AddGuide(stage, look.guide);
  parts.gameTitleScript = AddActivityGameTitle(stage);
  return parts;
}

Placed<Puppet> AddStartSign(Node& stage) {
  auto sign = stage.Add<Puppet>("StartSign", "games/stage_template/start_sign").At(0, 60).Hidden();
  // The bank belongs to the sign itself, so the sign brings its own beeps and a stage need not
  // list them in its look. `name` is a bare pointer kept by the cue, which is fine for string
  // literals but not for temporary text.
  const auto beep = [&bank = AddSoundBank(sign, {"common/count", "common/go"})](const char* name) {
    return Action<>{&bank, [&bank, name] { bank.PlaySound(name); }};
  };
  // The beeps are 0.35 seconds apart. With the intro's default wait of 0.3 seconds, "go" sounds
  // 1.35 seconds after the sign appears.
  sign->Define("Start").Cue(0.35, beep("count")).Cue(0.7, beep("count")).Cue(1.05, beep("go"));
  return sign;
}

Placed<Picture> AddTimeGauge(Node& stage) {
  auto gauge = stage.Add<Picture>("Gauge", "games/stage_template/gauge").At(-520, 440);
  // The fill is a child of the gauge, so its place is relative to the gauge and it moves along
  // with it.
  return gauge.Add<Picture>("Fill", "games/stage_template/gauge_fill").At(38, -3);
}

Placed<Node> AddBlackout(Node& parent, std::string name) {
  return parent.Add<Swatch>(std::move(name), Color{0, 0, 0}).Sized(kDesignSize).Faded(0).GetNode();
}

}  // namespace lyrabee
