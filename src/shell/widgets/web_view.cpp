/*
 * Fetches a page, renders it to one tall image on a background thread and shows it on a board that
 * slides in over a darkened backdrop. Opening runs fade, slide, then load; closing drops the page
 * first and undoes the motions in reverse. The reference to the page view doubles as the gate for
 * closing: it is set after the opening motion and emptied before the closing one.
 */
#include "shell/widgets/web_view.h"

#include "engine/background.h"
#include "engine/web_request.h"
#include "platform/html_page.h"

namespace lyrabee::Container {
namespace {

constexpr float kBackdropAlpha = 0.7F;
constexpr double kFadeTime = 0.2;
constexpr double kSlideTime = 0.2;

// The worker shares ownership of the image, so its target stays alive even if the waiting routine
// is gone first.
Wait DrawInBackground(const std::string& html, int width, const std::shared_ptr<platform::Image>& image) {
  return InBackground([html, width, image] { *image = platform::RenderHtmlPage(html, width); });
}

}  // namespace

void WebViewObject::LoadURL(const std::string& url) {
  if (!url.empty()) StartRoutine(CoLoad(url));
}

Routine WebViewObject::CoLoad(std::string url) {
  ui_.loading->SetActive(true);
  const WebRequest request(HttpRequest::Get(url));
  co_await request.Finished();
  if (request.Response().Ok()) {
    const auto image = std::make_shared<platform::Image>();
    const int width = static_cast<int>(ui_.page->GetNode().Size().x);
    co_await DrawInBackground(request.Response().body, width, image);
    ui_.page->SetArt(image->Named("page:" + url));
    ui_.page->SetSizeFromArt();
    ui_.view->ResetPosition();
  } else {
    ui_.failed->SetActive(true);
  }
  ui_.loading->SetActive(false);
}

void WebViewPanel::ShowWebView(const std::string& title, const std::string& url, Action<> callback,
                               bool IsShowTopbar) {
  // The node stays active until the closing motion ends, so a call made during that motion is
  // dropped together with its callback.
  if (GetNode().IsActive()) return;
  OnFinish = std::move(callback);
  ui_.spTopBar->SetActive(IsShowTopbar);
  ui_.txtTitle->SetText(title);
  // A motion cut off earlier could still pull at both nodes, so it is cancelled before the
  // starting pose is set.
  tween::Cancel(*ui_.Sp_Black);
  tween::Cancel(*ui_.Obj_Board);
  ui_.Sp_Black->SetAlpha(0);
  ui_.Obj_Board->SetPosition({kDesignSize.x, 0});
  SetActive(true);
  StartRoutine(CoOpen(url));
}

Routine WebViewPanel::CoOpen(std::string url) {
  co_await tween::Fade(*ui_.Sp_Black, kBackdropAlpha, kFadeTime);
  co_await tween::MoveX(*ui_.Obj_Board, 0, kSlideTime, {.ease = Ease::kOutSine});
  OpenWebView(url, 0, static_cast<int>(ui_.spTopBar->Size().y), 0, 0);
}

void WebViewPanel::OpenWebView(const std::string& web, int left, int top, int right, int bottom) {
  const Vec2 half = kDesignSize / 2;
  // Coordinates are centred on zero, so each margin is taken off half the design size. With a top
  // margin of 180 the area runs from -half.y up to half.y - 180.
  m_webViewObject =
      AddWebViewObject(*ui_.Obj_Board, Rect::Between(Vec2{left, bottom} - half, half - Vec2{right, top}));
  m_webViewObject->LoadURL(web);
}

void WebViewPanel::CloseWebView() {
  if (!m_webViewObject) return;
  RemovePage();
  StartRoutine(CoClose());
}

Routine WebViewPanel::CoClose() {
  co_await tween::MoveX(*ui_.Obj_Board, kDesignSize.x, kSlideTime, {.ease = Ease::kOutSine});
  co_await tween::Fade(*ui_.Sp_Black, 0, kFadeTime);
  OnFinish.RunOnce();
  SetActive(false);
}

void WebViewPanel::OnDisable() {
  RemovePage();
  SetActive(false);  // Hidden along with its screen, it must not come back with it.
}

void WebViewPanel::RemovePage() {
  // The member is emptied before the node is destroyed. A normal close comes through here twice,
  // from CloseWebView and again from OnDisable, and the second pass finds nothing.
  if (const auto page = std::exchange(m_webViewObject, {})) page->GetNode().Destroy();
}

}  // namespace lyrabee::Container
