// How nodes come, show, hide and go, and the hooks that this runs.

#include "engine/app.h"
#include "engine/node.h"
#include "engine/routine_scheduler.h"

namespace lyrabee {
namespace {

struct Graveyard {
  std::vector<std::unique_ptr<Node>> nodes;
};

}  // namespace

Placed<Node> Node::Add(std::string name) { return AddChild(std::move(name), true); }

Placed<Node> Node::Spawn(std::string name, const Template& build) {
  // The node's own flag stays the template's to clear, so what holds it back is a hidden stand-in parent.
  Node& workshop = AddChild({}, false);
  Node& child = workshop.AddChild(std::move(name), true);
  build(child);
  child.SetParentKeepingLocal(*this);
  workshop.Detach();
  return child;
}

Node& Node::AddChild(std::string name, bool active) {
  Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(name)));
  child.parent_ = this;
  child.active_ = active;
  child.shown_ = active && shown_;
  *child.life_ = *life_;
  return child;
}

Component& Node::Adopt(Component* owned) {
  Component& component = *components_.emplace_back(owned);
  component.node_ = this;
  *component.life_ = *life_;
  component.OnAttach();
  component.Wake();
  component.Refresh();
  return component;
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent_->children_.erase(place);
  parent_ = nullptr;
  return self;
}

void Node::SetParentKeepingLocal(Node& parent) {
  if (!parent_ || parent.IsWithin(*this)) return;
  parent.children_.push_back(Detach());
  parent_ = &parent;
  if (*life_ != *parent.life_) MarkLife(*parent.life_);
  RefreshShown();
}

void Node::SetActive(bool active) {
  active_ = active;
  if (parent_) RefreshShown();
}

void Node::RefreshShown() {
  // Hooks may show and hide anything, so the flags are settled first and each component then checks its own.
  std::vector<Component*> changed;
  MarkShown(changed);
  for (Component* component : changed) component->Wake();
  for (Component* component : changed) component->Refresh();
}

void Node::MarkShown(std::vector<Component*>& changed) {
  const bool shown = active_ && parent_ && parent_->shown_;
  if (shown == shown_) return;
  shown_ = shown;
  for (const auto& component : components_) {
    if (!shown) component->StopAllRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : children_) child->MarkShown(changed);
}

void Node::MarkLife(Life life) {
  *life_ = life;
  for (const auto& component : components_) *component->life_ = life;
  for (const auto& child : children_) child->MarkLife(life);
}

void Node::Destroy() {
  if (!parent_) return;
  MarkLife(Life::kDoomed);
  App::Local<Graveyard>().nodes.push_back(Detach());
}

void Node::DestroyChildren() {
  for (Node* child : Children()) child->Destroy();
}

void Node::FreeDestroyed() {
  // By index, and to the growing end: the hooks may destroy further nodes.
  auto& nodes = App::Local<Graveyard>().nodes;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    nodes[i]->RefreshShown();
    for (Component* component : nodes[i]->ComponentsInTree(Search::kIncludeHidden)) {
      if (!component->IsAlive() && std::exchange(component->woken_, false)) component->OnDestroy();
    }
  }
  App::Local<RoutineScheduler>().Sweep();
  for (const auto& node : nodes) node->MarkLife(Life::kGone);
  nodes.clear();
}

}  // namespace lyrabee
