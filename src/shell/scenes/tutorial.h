#pragma once

#include <string>
#include <vector>

#include "core/account/text_key.h"
#include "core/media/sound_manager.h"
#include "shell/overlay/panels.h"

namespace lyrabee::Container {

/// One page of a tutorial. While it shows, it borrows the controls that it is about, so that they stand out
/// above the dimmed screen.
class Container_Tutorial_Page : public UIPanelObject {
 public:
  struct Setup {
    std::vector<Ref<Node>> TrTargets;
    AudioClip voice;
  };
  explicit Container_Tutorial_Page(Setup setup) : setup_(std::move(setup)) {}

  void Show() override;
  void Hide() override;

 private:
  struct Loan {
    Ref<Node> target;
    Ref<Node> parent;
    int sibling_index;
    bool was_swaying;
  };

  Routine CoSpeak();

  Setup setup_;
  std::vector<Loan> arParents;
  Ref<SoundObject> speech_;
};

/// Pages over a screen, one after another.
class Container_Tutorial : public Component {
 public:
  struct Setup {
    Ref<Node> trPages;
  };
  explicit Container_Tutorial(Setup setup) : trPages(setup.trPages) {}

  void ChangePage(int page);
  void OnClick_Next();
  void OnClick_Skip() { Finish(); }
  void Finish();
  /// Gives the controls back and goes, without counting as seen.
  void Dismiss();

  Action<> OnFinish;

 protected:
  void OnStart() override;

 private:
  void HidePages() const;

  Ref<Node> trPages;
  std::vector<Ref<Container_Tutorial_Page>> arPages;
  int CurPage = 0;
};

/// A screen's tutorial, which each account sees until it has finished or skipped it once.
class TutorialSlot {
 public:
  /// `name` is the account's preference that records it.
  explicit TutorialSlot(const char* name) : name_(name) {}

  /// `then` runs when the tutorial is finished, and not at all when it is not due.
  void ShowIfDue(Node& screen, const Template& prefab, const Action<>& then = {});
  /// For when the screen hides.
  void Dismiss();

 private:
  const char* name_;
  Ref<Container_Tutorial> shown_;
};

/// What one page says, and about what. The hand points at the first target.
struct TutorialTopic {
  std::vector<Ref<Node>> targets;
  TextKey text;
  /// A sound of this folder.
  std::string voice;
};

void BuildTutorial(Node& overlay, const std::vector<TutorialTopic>& topics);

}  // namespace lyrabee::Container
