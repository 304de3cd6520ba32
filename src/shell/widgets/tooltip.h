#pragma once

#include <string>

#include "engine/pressable.h"
#include "engine/widgets/label.h"

// Bubbles that pop up, stay for two seconds and shrink away.

namespace lyrabee {

/// A bubble that can be shown on any node. Its text goes to the first label below it.
class UITooltipObject : public Component {
 public:
  void Show(Node& target, const std::string& comment);

 private:
  Ref<Node> oriParent;
  Ref<Label> Txt_Comment;
};

/// Shows a bubble when its own node is tapped.
class UIPressAndShow : public Pressable {
 public:
  struct Setup {
    Ref<Node> ShowObject;
    /// Holds the bubble while it shows, to lift it over its neighbours. Optional.
    Ref<Node> trMoveParent;
  };
  explicit UIPressAndShow(Setup setup) : ShowObject(setup.ShowObject), trMoveParent(setup.trMoveParent) {}

 protected:
  void OnStart() override;
  void OnClick() override;

 private:
  Ref<Node> ShowObject;
  Ref<Node> trMoveParent;
};

}  // namespace lyrabee
