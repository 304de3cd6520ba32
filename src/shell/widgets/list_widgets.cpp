/*
 * Holds small helpers for lists and panels: a pool of reusable items, tabs with their pages, a
 * panel that makes way for the keyboard, and a group that scales with its height.
 */
#include "shell/widgets/list_widgets.h"

#include "engine/app.h"
#include "platform/machine.h"

namespace lyrabee {

// Makes an item only when the hidden ones are used up. A reused item comes as its last user left
// it, so the caller must fill it in completely.
Node& UIItemPool::GetItem() {
  if (CurCount >= std::ssize(ItemList)) {
    ItemList.push_back(GetNode().Spawn("Item" + std::to_string(CurCount + 1), Prefab_Item));
  }
  Node& item = *ItemList[CurCount++];
  item.SetActive(true);
  return item;
}

void UIItemPool::HideAll() {
  CurCount = 0;
  for (const Ref<Node>& item : ItemList) item->SetActive(false);
}

void UITabObject::InitTab(int index, Action<int> callback) {
  Index = index;
  Callback_Tab = std::move(callback);
  btnTabMenu->AddOnClick({this, &UITabObject::OnTabClick});
}

void UITabObject::Show() {
  // The open tab's button is disabled, so it cannot be clicked again.
  btnTabMenu->SetEnabled(false);
  objTable->SetActive(true);
}

void UITabObject::Hide() {
  btnTabMenu->SetEnabled(true);
  objTable->SetActive(false);
}

void UITabControl::OnWake() {
  for (UITabObject* tab : trTabGroup->GetAllInChildren<UITabObject>()) {
    // The size before the tab is added serves as its index, counting from 0 in the order found.
    tab->InitTab(static_cast<int>(arTabs.size()), {this, &UITabControl::SelectTab});
    arTabs.emplace_back(tab);
  }
  SelectTab(0);
}

void UITabControl::SelectTab(int index) {
  for (const Ref<UITabObject>& tab : arTabs) {
    if (tab->Index == index) {
      tab->Show();
    } else {
      tab->Hide();
    }
  }
}

void UIKeybordPosition::OnUpdate() {
  constexpr float kSharePerFrame = 0.3F;
  if (!IsActive) return;
  const float target = App::Machine().device.keyboard_visible ? heights_.Keybord_Y : heights_.Default_Y;
  // Covers 30% of the remaining way each frame, so 70%, 49% and 34% are left after three.
  GetNode().SetY(Lerp(GetNode().Y(), target, kSharePerFrame));
}

void UIScaleGroup::ReScale() {
  // Without a root the design height is used, which gives a scale of 1 before clamping.
  const float height = setup_.mRoot ? setup_.mRoot->Size().y : kDesignSize.y;
  GetNode().SetScale(std::clamp(height / kDesignSize.y, setup_.MinScale, setup_.MaxScale));
}

}  // namespace lyrabee
