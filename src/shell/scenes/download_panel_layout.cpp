/*
 * Assembles the download screen from a popup frame, a progress bar, two lines of text and two
 * looping tricks, one with a pot and one with a hat. In a trick, an animator moves a friend behind
 * the front piece, and a cue in the same loop has the motion component change the drawing. Both
 * tricks are handed to the panel, which shows one of them.
 */
#include "engine/app.h"
#include "shell/kit/boards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"
#include "shell/scenes/download_panel.h"
#include "shell/scenes/map_scenery.h"

namespace lyrabee::Container {
namespace {

/// `vessel` is "pot" or "hat".
Node& AddConjuringTrick(Node& board, const std::string& vessel) {
  const std::string art = "shell/scenes/download-" + vessel;
  auto trick = board.Add("Trick").At(0, -20);
  trick.Add<Picture>("Back", art + "-back").At(0, 77);
  // Starts without a drawing. The height of 434 matters, since each swap keeps it, while the width
  // gives way to the drawing's shape.
  auto pal = trick.Add<Picture>("Friend").Sized(372, 434);
  auto front = trick.Add<Picture>("Front", art).At(0, -70);
  auto& motion = trick.Attach<Container_DownLoadMotion>(
      {.partEffect = kit::Sparkles(trick).At(0, 150), .spCharacter = pal, .arImgs = GenreCharacters()});

  auto& animator = trick.Attach<Animator>();
  // The friend sways until 0.7, has sunk and shrunk by 1, and stays down until 1.4 while the front
  // piece shakes. The cue at 1.4 swaps the drawing at the end of that stay, so the change happens
  // at the lowest point and another friend rises. Each track ends on the value it starts with, so
  // the loop closes without a jump. A change to these times must move the cue along.
  animator.Define("Conjure")
      .Key(pal, Property::kY,
           {{0, 170}, {0.7, 185}, {1, -50, Ease::kInBack}, {1.4, -50}, {1.8, 170, Ease::kOutBack}})
      .Key(pal, Property::kScale,
           {{0, 1}, {0.7, 1}, {1, 0.45, Ease::kInQuad}, {1.4, 0.45}, {1.7, 1, Ease::kOutQuad}})
      .Key(pal, Property::kRotation, {{0, 0}, {0.2, 5}, {0.5, -5}, {0.7, 0}})
      .Key(front, Property::kRotation, {{1, 0}, {1.1, 3}, {1.2, -3}, {1.3, 2}, {1.4, 0}})
      .Cue(1.4, {&motion, &Container_DownLoadMotion::ChangeRandomCharacter})
      .Loop();
  animator.SetDefaultState("Conjure");
  return trick;
}

}  // namespace

Container_DownLoadPanel& AddDownloadPanel() {
  const PopupFrame frame = AddPopupFrame(App::Root(), "Download", {1100, 900});
  frame.root.AtDepth(layer::kDownload);
  // Keeps the back key from reaching what lies under the download screen.
  SwallowBackKey(frame.root);
  Node& board = frame.board.With<PopsIn>();
  return frame.root.Attach<Container_DownLoadPanel>(
      {.ProgressBar = kit::ProgressBar(board, "Bar", 760).At(-80, -280),
       .txtProgress = kit::Line(board, "Percent", {}, kit::BodyText(56, kit::kLeaf.deep), 150).At(392, -280),
       .txtStateMessage = kit::Line(board, "Status", {}, kit::BodyText(44), 800).At(0, -348),
       .arAni = {AddConjuringTrick(board, "pot"), AddConjuringTrick(board, "hat")}});
}

}  // namespace lyrabee::Container
