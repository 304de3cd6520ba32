#pragma once

#include "engine/node.h"

namespace lyrabee {
class Animator;
class Label;
}  // namespace lyrabee

namespace lyrabee::UnderWater {

/// Brings the word to be read in from the right, and takes it away to the left.
class UnderWater_Fish : public Component {
 public:
  struct Setup {
    Ref<Label> txtWord;
    /// Beats its tail and fin once in the state "Flap".
    Ref<Animator> figure;
  };
  explicit UnderWater_Fish(Setup setup) : ui_(std::move(setup)) {}

  /// `word` has "$" around the letters that are taught.
  void Show(std::string_view word);
  void OutMotion();
  void Hide() { SetActive(false); }

 private:
  void Flap() const;

  Setup ui_;
};

}  // namespace lyrabee::UnderWater
