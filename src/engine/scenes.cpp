/*
 * Queues scene requests by name and builds each into a fresh node under the app's root. `Load`
 * only records a request and counts it; `Build` counts it as done. Comparing the two counts tells
 * whether a load is pending.
 */
#include "engine/scenes.h"

#include "base/log.h"
#include "engine/attention.h"

namespace lyrabee {
namespace {

Scenes& State() { return App::Local<Scenes>(); }

}  // namespace

void Scenes::Define(std::string name, Template build) { State().table_[std::move(name)] = std::move(build); }
bool Scenes::IsDefined(std::string_view name) { return State().table_.contains(name); }

void Scenes::Load(std::string name) {
  State().requests_.push_back(std::move(name));
  ++State().asked_count_;
}

bool Scenes::IsLoading() { return State().built_count_ < State().asked_count_; }

Wait Scenes::Loaded(std::string name) {
  Load(std::move(name));
  // Waits for a number, not a name, so two loads of the same scene stay distinct: the third
  // request is over when the built count reaches 3.
  return Until([number = State().asked_count_] { return State().built_count_ >= number; });
}

const std::string& Scenes::ActiveName() { return State().active_name_; }
Node& Scenes::ActiveRoot() { return State().active_root_ ? *State().active_root_ : App::Root(); }

void Scenes::Unload() {
  if (active_root_) active_root_->Destroy();
}

void Scenes::Build(const std::string& name) {
  Attention::Note();
  active_name_ = name;
  ++built_count_;
  // Cleared before the template runs, so that it makes its shared objects afresh.
  locals_.Clear();
  const auto entry = table_.find(name);
  if (entry == table_.end()) log::Error("There is no scene named {}", name);

  Node& root = App::Root().Add(name).AtDepth(layer::kScene).Hidden();
  root.SetSiblingIndex(0);
  // Set before the template runs, so that `ActiveRoot` already gives the new node to the code that
  // builds it.
  active_root_ = root;
  if (entry != table_.end()) entry->second(root);
  root.SetActive(true);
}

}  // namespace lyrabee
