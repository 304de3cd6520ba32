#pragma once

#include "base/json.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "shell/scenes/main_panel.h"
#include "shell/widgets/list_widgets.h"

namespace lyrabee::Container {

enum class PostPanel_State { Noti, Msg, QnA };

/// The post box: notices, messages and questions, a tab each. It always opens on the notices.
class Container_Panel_Post : public Container_Main_Screen {
 public:
  struct Setup {
    /// These two by `PostPanel_State`.
    std::vector<Ref<UIPanelObject>> arPanels;
    std::vector<Ref<Button>> arButtons;
    Ref<Node> Obj_MsgDot;
    Ref<Node> Obj_QnADot;
  };

  explicit Container_Panel_Post(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void ChangeState(PostPanel_State state);
  void OnClick_Noti() { ChangeState(PostPanel_State::Noti); }
  void OnClick_Msg() { ChangeState(PostPanel_State::Msg); }
  void OnClick_QnA() { ChangeState(PostPanel_State::QnA); }
  void OnClick_Back();

 private:
  Setup ui_;
};

/// The rows of a tab, which are asked of the server whenever that tab is shown.
struct PostList {
  void Clear() const;
  /// A row's `Item` for each entry, still to be filled.
  template <class Item>
  std::vector<Item*> Take(const std::vector<Json>& entries) const {
    std::vector<Item*> items(entries.size());
    for (Item*& item : items) item = ItemPool->GetItem().Get<Item>();
    Obj_Empty->SetActive(entries.empty());
    scrollview->ResetPosition();
    return items;
  }
  /// For a request that fails.
  Action<> ShowEmpty() const { return {Obj_Empty, &Node::SetActive, true}; }

  Ref<UIItemPool> ItemPool;
  Ref<ScrollView> scrollview;
  Ref<Node> Obj_Empty;
};

class Container_Panel_Noti_Item : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_Title;
    Ref<Label> Txt_Date;
  };

  explicit Container_Panel_Noti_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(const Json& entry);
  void OnClick_Item();

 private:
  Setup ui_;
  std::string ImgUrl;
  std::string URL;
};

class Container_Panel_Noti : public UIPanelObject {
 public:
  explicit Container_Panel_Noti(PostList list) : list_(std::move(list)) {}

  void Show() override;

 private:
  void NoticeList_Success(const Json& answer);

  PostList list_;
};

/// A message, which may carry points to collect.
class Container_Panel_Msg_Item : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_Title;
    /// The collect button.
    Ref<Node> Obj_Button;
  };

  explicit Container_Panel_Msg_Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(const Json& entry);
  /// Marks the message read, and then collects its points.
  void OnClick_Item();

  bool IsrRead = false;

 private:
  void Collect();
  void OnCollected(const Json& answer);

  Setup ui_;
  int index = 0;
  bool IsGetPoint = false;
  int Point = 0;
};

class Container_Panel_Msg : public UIPanelObject {
 public:
  Container_Panel_Msg(PostList list, Node& dot) : list_(std::move(list)), Obj_Dot(dot) {}

  void Show() override;

 private:
  void MsgList_Success(const Json& answer);
  void Update_MsgNoti();

  PostList list_;
  Ref<Node> Obj_Dot;
  std::vector<Ref<Container_Panel_Msg_Item>> MsgList;
};

}  // namespace lyrabee::Container
