#pragma once

#include "core/account/global.h"
#include "shell/scenes/main_panel.h"
#include "shell/scenes/tutorial.h"
#include "shell/widgets/tooltip.h"

namespace lyrabee::Container {

/// What the lesson map and the activity map do alike: open a lesson, and explain the study order.
class StudyMap : public Container_Main_Screen {
 public:
  void Hide() override;

  /// Says that `target` is not yet open.
  void ShowStutyTooltip(Node& target);
  /// Offers, once and never to a guest, to change the study order in the settings.
  void ShowStudyTypePopup();

 protected:
  /// The two names are those of the account's preferences that record the tutorial and the offer.
  StudyMap(Ref<UITooltipObject> tooltip, const char* tutorial_name, const char* offer_name)
      : Tooltip(std::move(tooltip)), tutorial_(tutorial_name), offer_name_(offer_name) {}

  /// The offer follows it.
  void ShowTutorialIfDue(const Template& prefab);
  /// Goes to the lesson's activity map, by way of its download if it is not on the device.
  void OpenLesson(int step, int lesson);

 private:
  Ref<UITooltipObject> Tooltip;
  TutorialSlot tutorial_;
  const char* offer_name_;
  /// The node that has been raised over its siblings for the tooltip's sake.
  Ref<Node> raised_;
};

}  // namespace lyrabee::Container
