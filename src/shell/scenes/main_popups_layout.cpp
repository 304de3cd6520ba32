/*
 * Builds the widgets of the three popups and joins them to the classes that run them. Each
 * function creates the parts under a root of its own, attaches the popup with references to them
 * and returns it, ready for its opening call. Where buttons need the popup itself, their actions
 * are set after it has been attached. Some pairs of buttons share one place, as the popup shows
 * one of the two at a time.
 */
#include "engine/sounds.h"
#include "engine/widgets/layout.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"
#include "shell/scenes/main_popups.h"

namespace lyrabee::Container {
namespace {

/// The words are part of the target.
Placed<Button> AddNotAgainChoice(Node& board, std::string name, const char* box) {
  auto choice = kit::BareButton(board, std::move(name), {700, 110}).At(0, -358);
  Node& face = kit::FaceOf(choice);
  face.Add<Picture>("Box", box).At(-260, 0).Scaled(0.85);
  kit::Line(face, "Caption", "popup_not_again_today"_key, kit::BodyText(46, kit::kInk, TextAlign::kLeft), 540)
      .At(66, 2);
  return choice;
}

}  // namespace

Container_Popup_MainNotice& AddMainNoticePopup(Node& layer) {
  using Popup = Container_Popup_MainNotice;
  // Static, so that the `banner` template can use it without a capture, also after this function
  // has returned. Board and well follow from it: the board is 1216 + 104 = 1320 wide and 684 + 236
  // = 920 high, and the well reaches 8 beyond the banner on each side.
  static constexpr Vec2 kBanner{1216, 684};
  constexpr Vec2 kBannerPlace{0, 62};
  const PopupFrame frame = AddPopupFrame(layer, "MainNotice", kBanner + Vec2{104, 236});
  kit::Well(frame.board, "Well", kBanner + Vec2{16, 16}).At(kBannerPlace);
  // The window clips, with its rounded corners, so the scroll view inside leaves clipping off.
  // Grid cells of the window's size let one banner fill it.
  auto view = frame.board.Add<ClipPanel>("Window", {.corner_radius = 36})
                  .At(kBannerPlace)
                  .Sized(kBanner)
                  .Add<ScrollView>("View", {.horizontal = true, .clip = false})
                  .Sized(kBanner);
  auto grid = view->Content().Add<Grid>("Banners", {.cell = kBanner, .pivot = {0, 1}});
  // Both arrows stay hidden until `OnCenter` knows which page is in view.
  auto left = kit::RoundButton(frame.board, "Earlier", {"left-fill", kit::kHoney}).At(-760, 40).Hidden();
  auto right = kit::RoundButton(frame.board, "Later", {"right-fill", kit::kHoney}).At(760, 40).Hidden();
  auto ticked = AddNotAgainChoice(frame.board, "Ticked", "shell/kit/tick-box-on");
  auto unticked = AddNotAgainChoice(frame.board, "Unticked", "shell/kit/tick-box");
  // Runs for each page that `GetNoticeSpriteObj` spawns; `Open` relies on the `Picture` being
  // there.
  const auto banner = [](Node& page) {
    page.SetSize(kBanner);
    page.Attach<Picture>({.fit = Picture::Fit::kContain});
  };

  auto& popup =
      frame.root.Attach<Popup>({.board = frame.board,
                                .Obj_DownLoading = AddBusyRing(frame.board, "Loading").At(kBannerPlace),
                                .scrollview = view,
                                .pager = grid.Attach<CenterOnChild>(),
                                .Sp_Notices = banner,
                                .Obj_LeftArrow = left,
                                .Obj_RightArrow = right,
                                .Obj_IsNotShow = ticked,
                                .Obj_IsShow = unticked});
  left->SetOnClick({&popup, &Popup::OnClick_Back});
  right->SetOnClick({&popup, &Popup::OnClick_Next});
  // Each face shows the present choice and a tap leads to the other one, so the ticked face takes
  // the tick away and the unticked one sets it.
  ticked->SetOnClick({&popup, &Popup::OnClick_ShowAgane});
  unticked->SetOnClick({&popup, &Popup::OnClick_NotShow});
  // Closing goes through `Hide`, which saves the tick and runs the opener's action.
  AddCloseCorner(frame, {&popup, &Popup::Hide});
  return popup;
}

Container_Popup_StepClear& AddStepClearPopup(Node& layer) {
  auto root = layer.Add("StepClear").Hidden();
  AddFadingDim(root);
  // This popup has no close button and ends with the overlay's feedback, so the back key must not
  // cut it short.
  SwallowBackKey(root);
  root.Add<Picture>("Rays", "shell/kit/rays").At(0, 120).Scaled(0.8);
  auto stage = root.Add("Stage").With<PopsIn>();
  for (const float x : {-640.0F, 640.0F})
    stage.Add<Picture>("Sun", "shell/overlay/result-sun").At(x, 120).Scaled(0.85);
  kit::Panda(stage, "Panda", "Celebrate").At(-640, -70).Scaled(0.52);
  kit::Child(stage, "Child", "Celebrate").At(640, -70).Scaled(0.52).Mirrored();
  stage.Add<Picture>("Trophy", "shell/overlay/trophy").At(0, 140).With<Sway>(kit::Bob());
  stage.Add<Picture>("Ribbon", kit::Toned("shell/kit/ribbon", kit::kCoral)).At(0, -210).Scaled(1.8);
  constexpr float kTextWidth = 740;
  // Both labels get the same words, and the shadow lies 11 lower. It is created after the text, so
  // the text is raised to depth 1 to stay in front.
  return root.Attach<Container_Popup_StepClear>(
      {.txtComplete =
           kit::Line(stage, "Text", {}, kit::FaceText(84, kit::kCoral), kTextWidth).At(0, -168).AtDepth(1),
       .txtShadow =
           kit::Line(stage, "Shadow", {}, kit::BodyText(84, kit::kCoral.deep), kTextWidth).At(0, -179),
       .acSound = Sound("common/fanfare")});
}

Container_Popup_Video& AddVideoPopup(Node& layer) {
  using Popup = Container_Popup_Video;
  auto root = layer.Add("VideoPopup").Hidden();
  AddFadingDim(root);
  // Video and frame are children of the display, so they shrink with it when `ReScaleScreen` sets
  // 0.7. The controls hang on the root and keep their size.
  auto display = root.Add<Swatch>("Display", kit::kInk).Sized(kDesignSize);
  auto player = display.Add<VideoPlayer>("Video").Sized(kDesignSize);
  display
      .Add<Picture>("Frame",
                    {.art = "shell/overlay/video-frame", .slice = {64, 64, 64, 64}, .slice_scale = 1.4F})
      .Sized(kDesignSize + Vec2{70, 70});

  auto bar = root.Add("Controls").At(0, -465);
  auto tray = kit::Tray(bar, "Tray", 1120).At(0, -4);
  auto& controls = bar.Attach<MovieControl_Ugui>(
      {.mediaPlayer = player,
       .PlayButton = kit::RoundButton(bar, "Play", kit::kPlay).At(-630, 0).Scaled(0.8),
       .PauseButton = kit::RoundButton(bar, "Pause", kit::kPause).At(-630, 0).Scaled(0.8),
       .videoSlider = kit::SeekBar(tray, "Seek", 780).At(0, 6),
       .txtCurTime = kit::Line(tray, "Time", {}, kit::BodyText(40), 120).At(-465, 6),
       .txtMaxTime = kit::Line(tray, "Length", {}, kit::BodyText(40), 120).At(465, 6)});
  auto larger = kit::RoundButton(bar, "FullScreen", {"fullscreen-fill", kit::kSky}).At(630, 0).Scaled(0.8);
  auto smaller =
      kit::RoundButton(bar, "SmallScreen", {"fullscreen-exit-fill", kit::kSky}).At(630, 0).Scaled(0.8);
  auto not_again = kit::PillButton(root, "NotAgain", {"popup_not_again_today"_key, kit::kSky, 720})
                       .At(0, 465)
                       .Scaled(0.75);

  auto& popup = root.Attach<Popup>({.movieManager = root.Attach<MoviePlayManager>({controls}),
                                    .texDisplay = display,
                                    .btnFullScreen = larger,
                                    .btnSmallScreen = smaller,
                                    .objNotShow = not_again});
  for (const auto& button : {larger, smaller}) button->SetOnClick({&popup, &Popup::OnClick_SwapFullScreen});
  not_again->SetOnClick({&popup, &Popup::OnClick_NotShow});
  // One action serves the corner button and the back key, so both ways out run `OnFinish`.
  const Action<> close{&popup, &Popup::OnClick_Close};
  kit::RoundButton(root, "Close", kit::kClose, close).At(kit::kTopRight);
  kit::RoundButton(root, "Share", kit::kShare, {&popup, &Popup::OnClick_Share})
      .At(kit::kTopRight - Vec2{0, 190});
  OnBackKey(root, close);
  return popup;
}

}  // namespace lyrabee::Container
