/*
 * Builds the overlay's node tree and hands its parts to the components that run them. The helpers
 * make one group of nodes each, and BuildOverlay gathers the results in a single CommonUI::Setup,
 * which is why CommonUI is attached last. Later children lie in front of earlier ones, so the
 * order of the calls is also the stacking order: the cover lies over the buttons, the touch lock
 * over the cover, and the loading ring over both.
 */
#include "shell/overlay/overlay_layout.h"

#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/affordance.h"
#include "shell/overlay/common_button.h"
#include "shell/overlay/common_ui.h"
#include "shell/overlay/feedback.h"
#include "shell/overlay/how_to.h"
#include "shell/overlay/hp_bar.h"
#include "shell/overlay/popup_frame.h"
#include "shell/overlay/result.h"
#include "shell/overlay/title_cover.h"

namespace lyrabee::Container {
namespace {

std::vector<AudioClip> TryAgainVoices() {
  std::vector<AudioClip> voices;
  for (const std::string words : {"Try again", "Oops", "Almost", "One more time"}) {
    // Gives eight clips, a pair for each phrase, named like "common/Try again_M". The feedback
    // layer and the result popup get the same list.
    for (const char* speaker : {"_M", "_W"}) voices.push_back(Sound("common/" + words + speaker));
  }
  return voices;
}

Placed<CommonUI_Affordance> AddHint(Node& overlay) {
  auto hint = overlay.Add("Hint");
  auto shown = hint.Add("Layer");
  auto frame = shown.Add("Frame");
  auto shade = frame.Add<Swatch>("Shade", kit::kDim.WithAlpha(0.4F)).Sized(kDesignSize);
  // The pop plays on an inner node, so the shade beside it keeps its full size.
  auto board = AddHowToBoard(frame.Add("Popping").With<PopsIn>(), "Board").At(-10, 10);

  auto touch = AddHand(shown, "TouchHand");
  // Sways the picture inside the hand and not the hand's own node, whose position stands for the
  // finger tip.
  touch->Child(0).Attach<Sway>({.offset = {8, -16}, .seconds = 0.8});
  return hint.Attach<CommonUI_Affordance>({.objAffodance = shown,
                                           .objFrame = frame,
                                           .objBoard = WindowOf(board),
                                           .objShade = shade,
                                           .arHands = {touch, AddHand(shown, "DragHand", true)}});
}

Placed<CommonUI_HPBar> AddHearts(Node& overlay) {
  constexpr float kPitch = 78;
  constexpr float kHeartScale = 0.84F;
  constexpr int kCount = CommonUI_HPBar::MAX_HEART_COUNT;

  auto bar = overlay.Add("Hearts");
  auto tray = kit::Tray(bar, "Tray", kPitch * kCount + 70).At(0, 452);
  CommonUI_HPBar::Setup setup{.acLoss = Sound("common/heart-lost")};
  for (int i = 0; i < kCount; ++i) {
    // Centres the row: six hearts run from -195 to 195. Dividing by 2.0 matters, as whole-number
    // division would give 2 instead of 2.5 and shift the row by 39.
    const Vec2 place{kPitch * (i - (kCount - 1) / 2.0), 5};
    // Lies behind the heart on the same spot and comes into view when SubHeart switches the heart
    // off.
    tray.Add<Picture>("Lost", "shell/kit/heart-lost").At(place).Scaled(kHeartScale);
    setup.arHearts[i] =
        tray.Add<Picture>("Heart" + std::to_string(i + 1), "shell/kit/heart").At(place).Scaled(kHeartScale);
  }

  // Each lost heart tumbles out of its place.
  for (const auto& heart : setup.arHearts) {
    // Sits on the tray and not on the heart, because SubHeart hides the heart right after
    // reporting the loss and would hide the particles with it.
    tray.Add<Particles>(heart->Name() + "Falling", {.arts = {"shell/kit/heart"},
                                                    .seconds = {0.8},
                                                    .speed = {220, 300},
                                                    .degrees = {60, 120},
                                                    .scale = {kHeartScale},
                                                    .growth = 0.6,
                                                    .spin = {-160, 160},
                                                    .gravity = {0, -1500}})
        .At(heart->Position());
  }
  // Finds the particles by name: "Heart3" needs a sibling "Heart3Falling", so the two names have
  // to change together.
  setup.on_heart_lost = {
      tray, [](Node& heart) { heart.Parent()->Find(heart.Name() + "Falling")->Get<Particles>()->Burst(1); }};

  auto chip = kit::PointsChip(bar, "Score", 260).At(800, 452);
  auto& bump = chip.Attach<Animator>();
  bump.Define("Bump").Key(chip, Property::kScale, {{0, 1}, {0.1, 1.14}, {0.3, 1}});
  bump.Define("Rest").Key(chip, Property::kScale, {{0, 1}});
  bump.SetDefaultState("Rest");
  setup.txtScore = kit::PointsOf(chip);
  setup.on_score_changed = {&bump, [&bump] { bump.Play("Bump"); }};
  return bar.Attach<CommonUI_HPBar>(setup);
}

Placed<UICommonButton> AddCommonButton(Node& group, std::string name, CommonButtonType type, kit::Sign sign) {
  auto button = kit::RoundButton(group, std::move(name), sign).Scaled(0.9);
  // The click action needs the component, which can only be attached once the button exists, so it
  // is set afterwards.
  auto& common = button.Attach<UICommonButton>(type);
  button->SetOnClick({&common, &UICommonButton::OnTouchButton});
  return common;
}

/// It comes up only after a moment, so that a quick answer of the server makes nothing flash.
Placed<Node> AddLoadingRing(Node& overlay) {
  auto ring = overlay.Add("LoadingRing");
  ring.Add<Picture>("Ground", "shell/kit/disc").Sized(280, 280).Tinted(kit::kDim);
  AddBusyRing(ring, "Ring");
  ring.Add<Puppet>("Bee", "shell/kit/bee").Scaled(0.5)->SetUnscaled(true);
  auto& animator = ring.Attach<Animator>();
  animator.SetUnscaled(true);
  // Unseen for the first 0.15 seconds, then fully there at 0.3.
  animator.Define("Appear").Key(ring, Property::kAlpha, {{0, 0}, {0.15, 0}, {0.3, 1}});
  animator.SetDefaultState("Appear");
  return ring;
}

}  // namespace

void BuildCover(Node& cover) {
  cover.Add<Picture>("Curtain", "shell/overlay/cover");
  kit::Panda(cover, "Panda", "Fly").At(-40, -190).Scaled(0.68);
  AddBusyRing(cover, "Ring").At(0, -420).Scaled(0.7);
}

void BuildOverlay(Node& overlay) {
  const std::vector<AudioClip> voices = TryAgainVoices();
  CommonUI::Setup setup;
  setup.objAffordance = AddHint(overlay);
  setup.objHPBar = AddHearts(overlay);
  setup.objFeedback = AddFeedbackLayer(overlay, voices);
  setup.objResult = AddResultPopup(overlay, voices);

  auto buttons = overlay.Add("Common");
  // Back and Home share the top left corner, so they would cover each other if shown together.
  setup.arBtnCommon = {
      AddCommonButton(buttons, "Back", CommonButtonType::Back, kit::kBack).At(kit::kTopLeft),
      AddCommonButton(buttons, "Home", CommonButtonType::Home, kit::kHome).At(kit::kTopLeft),
      AddCommonButton(buttons, "Next", CommonButtonType::Next, kit::kNext).At(kit::kBottomRight)};

  auto cover = AddBlocker(overlay, "Cover");
  BuildCover(cover);
  setup.objTitle = cover.Attach<CommonUI_Title>();

  setup.Obj_TouchLock = AddBlocker(overlay, "TouchLock");
  setup.objLoadingRing = AddLoadingRing(overlay);
  overlay.Attach<CommonUI>(setup);
}

}  // namespace lyrabee::Container
