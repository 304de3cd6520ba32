#pragma once

#include "core/media/sound_manager.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/widgets/button.h"

namespace lyrabee::Quiz {

/// Plays the sentence being asked, with the blocker holding the tiles off until it ends. A sentence without
/// its clip counts as ended at once. `GameState` gives the clip through `CurrentSound()`.
template <class GameState>
class SentenceListenButton : public Component {
 public:
  struct Setup {
    Ref<GameState> _gameState;
    Ref<Button> _button;
    Ref<Node> _blocker;
    /// Plays each time it shows, a frame later, and so also on a tap; otherwise at once, on a tap or when
    /// asked.
    bool play_when_shown = false;
  };
  explicit SentenceListenButton(Setup setup) : ui_(std::move(setup)) {}

  void PlaySound() {
    ui_._blocker->SetActive(true);
    ui_._button->SetEnabled(false);
    if (!Container::SoundManager::Instance().Play(ui_._gameState->CurrentSound(),
                                                  {this, &SentenceListenButton::EndSound})) {
      EndSound();
    }
  }
  void EndSound() const {
    ui_._blocker->SetActive(false);
    ui_._button->SetEnabled(true);
  }

 protected:
  void OnAttach() override { ui_._button->SetOnClick({this, &SentenceListenButton::ClickedButton}); }
  void OnEnable() override {
    if (ui_.play_when_shown) ClickedButton();
  }

 private:
  void ClickedButton() {
    if (ui_.play_when_shown) {
      StartRoutine(CoPlayNextFrame());
    } else {
      PlaySound();
    }
  }
  Routine CoPlayNextFrame() {
    co_await NextFrame();
    PlaySound();
  }

  Setup ui_;
};

}  // namespace lyrabee::Quiz
