#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/widgets/button.h"

namespace lyrabee {

/// The rows of a list, as children of its node. They are made on demand and used again in order.
class UIItemPool : public Component {
 public:
  explicit UIItemPool(Template item) : Prefab_Item(std::move(item)) {}

  /// The next row, shown. Rows are named "Item1", "Item2" and so on.
  Node& GetItem();
  void HideAll();

  std::vector<Ref<Node>> ItemList;
  /// The rows handed out since the last `HideAll`.
  int CurCount = 0;

 private:
  Template Prefab_Item;
};

/// One tab: its button, which is disabled while it is the current one, and its content.
class UITabObject : public Component {
 public:
  struct Setup {
    Ref<Button> btnTabMenu;
    Ref<Node> objTable;
  };
  explicit UITabObject(Setup setup) : btnTabMenu(setup.btnTabMenu), objTable(setup.objTable) {}

  virtual void InitTab(int index, Action<int> callback);
  virtual void Show();
  virtual void Hide();

  Ref<Button> btnTabMenu;
  Ref<Node> objTable;
  int Index = 0;

 private:
  void OnTabClick() { Callback_Tab(Index); }

  Action<int> Callback_Tab;
};

/// Keeps one tab current. On waking it collects the tabs below `trTabGroup` and selects the first.
class UITabControl : public Component {
 public:
  struct Setup {
    Ref<Node> trTabGroup;
  };
  explicit UITabControl(Setup setup) : trTabGroup(setup.trTabGroup) {}

  void SelectTab(int index);

  std::vector<Ref<UITabObject>> arTabs;

 protected:
  void OnWake() override;

 private:
  Ref<Node> trTabGroup;
};

/// Lifts its node clear of the on-screen keyboard.
class UIKeybordPosition : public Component {
 public:
  struct Setup {
    float Default_Y = 0;
    float Keybord_Y = 0;
  };
  explicit UIKeybordPosition(Setup setup) : heights_(setup) {}

  bool IsActive = false;

 protected:
  void OnUpdate() override;

 private:
  Setup heights_;
};

/// Scales its node by how high an area is, compared with the screen that everything was laid out for.
class UIScaleGroup : public Component {
 public:
  struct Setup {
    float MinScale = 0;
    float MaxScale = 1;
    /// The whole screen when null.
    Ref<Node> mRoot;
  };
  explicit UIScaleGroup(Setup setup) : setup_(std::move(setup)) {}

  virtual void ReScale();

 protected:
  void OnStart() override { ReScale(); }

 private:
  Setup setup_;
};

/// Values that a layout can leave on a button.
struct UIButtonParam : Component {
  int param_int = 0;
  bool param_bool = false;
  std::string param_string;
  Ref<Node> param_gameObject;
};

}  // namespace lyrabee
