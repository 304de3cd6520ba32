/*
 * Builds the node trees for the web panel and for the page view that is placed on it each time it
 * opens. The panel starts hidden, and its close button and the back key share one action.
 */
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/popup_frame.h"
#include "shell/widgets/web_view.h"

namespace lyrabee::Container {
namespace {

constexpr float kBarHeight = 180;
constexpr float kBarLip = 14;
/// Lines as long as the screen are hard to read.
constexpr float kPageWidth = 1600;

}  // namespace

WebViewPanel& AddWebViewPanel(Node& parent) {
  // Puts the bar's upper edge on the screen's: with a design height of 1080 its centre would be at
  // 450, and 450 + 90 is 540, the top.
  const float bar_y = (kDesignSize.y - kBarHeight) / 2;
  auto root = parent.Add("WebPanel").Hidden();
  auto backdrop = AddBlocker(root, "Backdrop");
  backdrop.Attach<Swatch>(kit::kInk);
  auto board = root.Add<Swatch>("Board", kWhite).Sized(kDesignSize);

  auto bar = board.Add<Swatch>("TopBar", kit::kHoney.base).Sized(kDesignSize.x, kBarHeight).At(0, bar_y);
  // The face is 166 high and raised by 7, so the tops meet (7 + 83 = 90) and 14 of the base colour
  // shows below as a lip.
  bar.Add<Swatch>("Face", kit::kHoney.light).Sized(kDesignSize.x, kBarHeight - kBarLip).At(0, kBarLip / 2);
  bar.Add<Picture>("Bee", "shell/kit/bee").At(-830, 8).Scaled(0.7);
  auto title = kit::PlainLine(bar, "Title", kit::BodyText(72), 1400).At(0, 6);

  auto& panel = root.Attach<WebViewPanel>(
      {.Sp_Black = backdrop, .Obj_Board = board, .spTopBar = bar, .txtTitle = title});
  const Action<> close{&panel, &WebViewPanel::CloseWebView};
  // A child of the board and not of the bar, so it stays when ShowWebView hides the bar.
  kit::RoundButton(board, "Close", kit::kClose, close).At(kit::kTopRight.x, bar_y + 2).Scaled(0.88);
  OnBackKey(root, close);
  return panel;
}

WebViewObject& AddWebViewObject(Node& parent, const Rect& area) {
  auto view = parent.Add<ScrollView>("WebView", {}).Sized(area.width, area.height).At(area.Centre());
  // The width matters at once, because CoLoad lays the page out to it. The height of 1 only holds
  // the place until SetSizeFromArt.
  auto page = view->Content().Add<Picture>("Page").Sized(std::min(area.width, kPageWidth), 1);
  auto loading = AddBusyRing(view, "Loading").Hidden();
  auto failed = view.Add("Failed").Hidden();
  failed.Add<Picture>("Picture", "shell/menus/not-found").At(0, 100);
  kit::Text(failed, "Comment", "web_view_failed"_key, kit::BodyText(52, kit::kSoftInk)).At(0, -160);
  return view.Attach<WebViewObject>({.view = view, .page = page, .loading = loading, .failed = failed});
}

}  // namespace lyrabee::Container
