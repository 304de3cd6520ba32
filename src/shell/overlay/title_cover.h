#pragma once

#include "core/account/global.h"
#include "engine/node.h"

namespace lyrabee::Container {

/// Covers the screen on the way into an activity, and meanwhile loads the content that it needs and frees
/// the rest. Content that the activity could not use ends in an error popup, and then at home.
class CommonUI_Title : public Component {
 public:
  /// `end_call` runs when the content is ready. The cover stays until `Hide`.
  void Show(ActCode act_code, Action<> end_call);
  void Hide();

 private:
  Routine CoLoadContent(ActCode code);

  Action<> EndCallback;
};

}  // namespace lyrabee::Container
