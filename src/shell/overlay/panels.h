#pragma once

#include "engine/node.h"

// A controller keeps its panels in an array by state. On a change of state it hides them all and shows one.
// What a panel needs to know, such as its controller, it takes in its `Setup` or from a call before `Show`.

namespace lyrabee {

/// The base of the shell's screens and pages, and of most popups.
class UIPanelObject : public Component {
 public:
  virtual void Init() {}
  virtual void Show() { SetActive(true); }
  virtual void Hide() { SetActive(false); }
};

/// The base of the panels inside an activity, which tell their controller when they are done.
class ActivityPanelObject : public Component {
 public:
  virtual void Init() {}
  virtual void Play() { SetActive(true); }
  /// The panel stays shown until its controller hides it.
  virtual void End() { EndCallback(); }
  virtual void Hide() { SetActive(false); }

  void SetEnd(Action<> end_callback) { EndCallback = std::move(end_callback); }

  Action<> EndCallback;
};

/// Shows the node at `index` and hides the others; all of them when there is none at `index`.
template <class Nodes>
void ShowOnly(const Nodes& nodes, int index) {
  for (int i = 0; const auto& node : nodes) node->SetActive(i++ == index);
}

}  // namespace lyrabee
