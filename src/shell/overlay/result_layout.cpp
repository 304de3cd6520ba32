/*
 * Builds the node tree of the result popup and wires it to `CommonUI_Result`. The dim, the party
 * and the popup hang from one root; the popup holds the figures, the board, a face for each
 * outcome and the button groups. The nodes come first because the component takes references to
 * them, and the buttons come last because their click handlers need the component.
 */
#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/overlay_layout.h"
#include "shell/overlay/popup_frame.h"
#include "shell/overlay/result.h"

namespace lyrabee::Container {
namespace {

// What sets one group of buttons apart from another. An entry such as `{"Success"}` keeps the
// plain retry sign and gets no share button.
struct ButtonGroup {
  // Names the group's node. `AddButtons` also compares it with "Fail" to choose which button
  // stands out, so that entry cannot be renamed on its own.
  const char* name;
  /// The retry button of a book or a song leads to where those are kept.
  kit::Sign retry = kit::kRetry;
  bool share = false;
};

/// In the order of `ResultPopupType`.
constexpr ButtonGroup kButtonGroups[] = {{"Success"},
                                         {"GoEvaluation"},
                                         {"GoPreformance"},
                                         {"GoStoryFolio", {"book-6-fill", kit::kTeal}},
                                         {"GoSongFolio", {"music-2-fill", kit::kTeal}, true},
                                         {"Fail"}};

/// The panda that looks over the board.
Placed<Node> AddFigure(Node& popup, std::string name, const char* sky, const char* state) {
  auto figure = popup.Add(std::move(name));
  figure.Add<Picture>("Sky", sky).At(0, 235);
  kit::Panda(figure, "Panda", state).At(0, 40).Scaled(0.66);
  return figure;
}

// Returns the ribbon's label, which is created without text; `CommonUI_Result` writes it at each
// `Show`.
Label& AddHeadline(Node& face, const kit::Tone& tone) {
  return kit::TitleOf(kit::Ribbon(face, "Ribbon", {}, tone).At(0, 10).Scaled(1.45));
}

// Lays out one group. Two buttons stand at -135 and 135. With sharing there are three, at -245,
// -35 and 205, and the wider gap of 240 lies beside the larger Next button. The button to touch
// next is scaled to 1.35 and pulses, while the others stay at 1.1.
void AddButtons(Node& group, const ButtonGroup& kind, CommonUI_Result& result) {
  constexpr float kY = -380;
  // Going through `string_view` compares the characters; two `const char*` would compare
  // addresses.
  const bool failed = kind.name == std::string_view("Fail");
  // After a failure, trying again is the next thing to touch.
  auto retry = kit::RoundButton(group, "Retry", kind.retry, {&result, &CommonUI_Result::OnRetry});
  auto next = kit::RoundButton(group, "Next", kit::kNext, {&result, &CommonUI_Result::OnNext});
  retry.At(kind.share ? -245 : -135, kY).Scaled(failed ? 1.35 : 1.1);
  next.At(kind.share ? 205 : 135, kY).Scaled(failed ? 1.1 : 1.35);
  (failed ? retry : next).With<Sway>(kit::kPulse);
  if (kind.share) {
    kit::RoundButton(group, "Share", kit::kShare, {&result, &CommonUI_Result::OnShare})
        .At(-35, kY)
        .Scaled(1.1);
  }
}

}  // namespace

Placed<CommonUI_Result> AddResultPopup(Node& overlay, const std::vector<AudioClip>& try_again_voices) {
  auto root = overlay.Add("Result");
  AddFadingDim(root);
  auto party = root.Add("Party");
  party.Add<Picture>("Rays", "shell/kit/rays").At(0, 60);
  kit::Confetti(party);

  auto popup = root.Add("Popup");
  auto happy = AddFigure(popup, "Happy", "shell/overlay/result-sun", "Celebrate");
  auto sad = AddFigure(popup, "Sad", "shell/overlay/result-shower", "Sulk");
  kit::Board(popup, "Board", {790, 520}).At(0, -160);

  auto success = popup.Add("SuccessFace");
  Label& praise = AddHeadline(success, kit::kCoral);
  kit::Well(success, "Well", {440, 150}).At(40, -170);
  success.Add<Picture>("Coin", "shell/kit/coin").At(-160, -170).Scaled(1.4).With<Sway>({.degrees = 6});
  auto points = kit::Line(success, "Points", {}, kit::BodyText(136), 290).At(85, -170);

  auto fail = popup.Add("FailFace");
  Label& comfort = AddHeadline(fail, kit::kGrape);
  for (const float x : {-140.0F, 0.0F, 140.0F}) {
    // Dividing by 700 gives -0.2, 0 and 0.2, so each heart bobs with a value of its own and not
    // all with the same one.
    fail.Add<Picture>("Heart", "shell/kit/heart-lost").At(x, -170).Scaled(1.3).With<Sway>(kit::Bob(x / 700));
  }

  std::vector<Ref<Node>> groups;
  // Keeps the order of `kButtonGroups`, which `ChangeType` relies on when it picks a group by the
  // number of the type.
  for (const ButtonGroup& kind : kButtonGroups) groups.emplace_back(popup.Add(kind.name));
  // The party hangs from the root and not from the popup, so the bounce of `objPopup` leaves it
  // alone. For the same reason it has to be listed among the success pieces to vanish after a
  // failure.
  auto& result = root.Attach<CommonUI_Result>({.objPopup = popup,
                                               .objSuccess = {party, happy, success},
                                               .objFail = {sad, fail},
                                               .txtFeedback = praise,
                                               .txtScore = points,
                                               .Txt_TryAgain = comfort,
                                               .objBtns = groups,
                                               .acSuccess = Sound("common/jingle"),
                                               .acFail = Sound("common/fail"),
                                               .arTryAgainSound = try_again_voices});
  // The handlers hold a pointer to `result`, so this cannot run before the component is attached.
  // Index i means the same kind in both lists.
  for (std::size_t i = 0; i < groups.size(); ++i) AddButtons(*groups[i], kButtonGroups[i], result);
  return result;
}

}  // namespace lyrabee::Container
