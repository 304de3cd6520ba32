#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/scroll_view.h"

namespace lyrabee::Container {

/// Fetches a page and shows it, to be scrolled. It runs no scripts and follows no links.
class WebViewObject : public Component {
 public:
  struct Setup {
    Ref<ScrollView> view;
    /// The page is laid out to its width.
    Ref<Picture> page;
    Ref<Node> loading;
    Ref<Node> failed;
  };

  explicit WebViewObject(Setup setup) : ui_(std::move(setup)) {}

  /// An empty address leaves the view empty.
  void LoadURL(const std::string& url);

 private:
  Routine CoLoad(std::string url);

  Setup ui_;
};

/// Shows a web page inside the app, on a board that slides in from the right. It owns the back key while
/// it is shown, and ignores orders to open or close while it moves.
class WebViewPanel : public Component {
 public:
  struct Setup {
    Ref<Node> Sp_Black;
    Ref<Node> Obj_Board;
    /// The page begins below it, whether it is shown or not.
    Ref<Node> spTopBar;
    Ref<Label> txtTitle;
  };

  explicit WebViewPanel(Setup setup) : ui_(std::move(setup)) {}

  /// `callback` runs once the panel has closed.
  void ShowWebView(const std::string& title, const std::string& url, Action<> callback, bool IsShowTopbar);
  void CloseWebView();

 protected:
  void OnDisable() override;

 private:
  Routine CoOpen(std::string url);
  Routine CoClose();
  /// The margins are in screen pixels.
  void OpenWebView(const std::string& web, int left, int top, int right, int bottom);
  void RemovePage();

  Setup ui_;
  /// Only while the panel is open and at rest.
  Ref<WebViewObject> m_webViewObject;
  Action<> OnFinish;
};

/// A closed panel, "WebPanel", as large as the screen. Add it after all that it is to cover.
WebViewPanel& AddWebViewPanel(Node& parent);
/// An empty view, "WebView", that fills `area` of its parent.
WebViewObject& AddWebViewObject(Node& parent, const Rect& area);

}  // namespace lyrabee::Container
