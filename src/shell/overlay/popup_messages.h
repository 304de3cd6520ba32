#pragma once

#include <string>

#include "shell/overlay/panels.h"

// The popups that only tell something. None of them stops the game's time.

namespace lyrabee {
class Label;
class Picture;
}  // namespace lyrabee

namespace lyrabee::Container {

class Container_Popup_Message : public Component {
 public:
  struct Setup {
    Ref<Label> txtComment;
  };
  explicit Container_Popup_Message(Setup setup) : ui_(std::move(setup)) {}

  void Show(const std::string& stComment, Action<> callback);
  /// Runs the action while the popup is still up.
  void OnClick_Ok();
  void Hide();

 private:
  Setup ui_;
  Action<> OnCallback;
};

class Container_Popup_ErrorMessage : public UIPanelObject {
 public:
  struct Setup {
    Ref<Node> Obj_Popup;
    Ref<Label> Txt_Message;
  };
  explicit Container_Popup_ErrorMessage(Setup setup) : ui_(std::move(setup)) {}

  using UIPanelObject::Show;
  void Show(const std::string& stComment, Action<> callback);
  void ShakeMotion();
  /// Runs the action once the popup has gone.
  void Hide() override;

 private:
  Setup ui_;
  Action<> OnCallback;
};

/// A notice of the post box: a picture from the server, which may lead to a page.
class Container_Popup_Notice : public UIPanelObject {
 public:
  struct Setup {
    Ref<Label> Txt_Title;
    Ref<Picture> Sp_Notice;
    Ref<Node> Obj_DownLoading;
  };
  explicit Container_Popup_Notice(Setup setup) : ui_(std::move(setup)) {}

  using UIPanelObject::Show;
  void Show(const std::string& title, const std::string& path, const std::string& url);
  void LoadNotice(const std::string& remote_path);
  void OnClick_URL();
  void Hide() override;

 private:
  void OnDownloaded(const std::string& local_path);

  Setup ui_;
  std::string URL;
};

}  // namespace lyrabee::Container
