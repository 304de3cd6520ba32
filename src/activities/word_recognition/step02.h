#pragma once

#include "activities/word_recognition/listen_choose_game.h"

namespace lyrabee {
class Label;
class Particles;
class Picture;
}  // namespace lyrabee

namespace lyrabee::ListenAndChoose {

class failAnimControllerScript;

/// The mark on the right box. It bounces in whenever it is shown.
class BinGo : public Component {
 protected:
  void OnEnable() override;
};

/// The cover of a box, and its cracks.
class Step02ClosedPark : public Component {
 public:
  struct Setup {
    AudioClip _soundCrackPark;
    /// At least `Step02Item::kCrackCount`.
    std::vector<Ref<Node>> _cracks;
    /// They fly at each crack.
    Ref<Particles> chips;
  };
  explicit Step02ClosedPark(Setup setup) : ui_(std::move(setup)) {}

  void InitCrack();
  /// Shows one more, drawn at random.
  void CreateCrack();

 private:
  Setup ui_;
  /// The cracks that do not show yet.
  std::vector<Ref<Node>> _tempList;
};

/// A box that shows a word and hides its picture. Taps crack it, and only the one after the last crack
/// counts as an answer.
class Step02Item : public Component {
 public:
  static constexpr int kCrackCount = 4;

  struct Setup {
    int _selfNumber = 0;
    Ref<Step02ClosedPark> _closeObject;
    Ref<Node> _OpenObject;
    Ref<Picture> _sprite;
    /// The word, on the cover and on the opened box.
    Ref<Label> _label01;
    Ref<Label> _label02;
    Ref<BinGo> _binGO;
  };
  explicit Step02Item(Setup setup) : ui_(std::move(setup)) {}

  void Init(const WordData& data);
  void ClickedButton();
  /// Closed and whole, with no tap counted.
  void ClosePark();
  /// Opens it with the mark, or without.
  void TrueOpenPark();
  void FalseOpenPark();

  int GetSelfNumber() const { return ui_._selfNumber; }

 private:
  Setup ui_;
  int _clickedCount = 0;
};

/// The three boxes, in the look of the background's variant.
class Step02ItemManager : public Component {
 public:
  struct Setup {
    std::vector<Ref<Step02Item>> _itemList;
  };
  explicit Step02ItemManager(Setup setup) : ui_(std::move(setup)) {}

  void ItemInit(const WordDataManager& question);
  const std::vector<Ref<Step02Item>>& getItems() const { return ui_._itemList; }

 private:
  Setup ui_;
};

/// The game of course step 2: five questions with three boxes to crack.
class ListenChooseStep02 : public ListenChooseGame {
 public:
  static constexpr int kChoiceCount = 3;
  static constexpr int kQuestionCount = 5;
  /// Where the clouds wait.
  static constexpr float kCloudsAwayY = 1000;

  struct Setup {
    Shared shared;
    Ref<Step02ItemManager> _itemManager;
    /// Null in the variants where a wrong answer brings no storm.
    Ref<failAnimControllerScript> failAnimObject;
  };
  explicit ListenChooseStep02(Setup setup)
      : ListenChooseGame(setup.shared, kChoiceCount, kQuestionCount), ui_(std::move(setup)) {}

  void CompareTrueValue(Step02Item& item) { StartRoutine(CoAnswer(item)); }

 protected:
  void StartQuestion() override;

 private:
  Routine CoAnswer(Ref<Step02Item> item);
  Routine CoStorm();
  void ViewTrueValue();

  Setup ui_;
  RoutineHandle storm_;
};

}  // namespace lyrabee::ListenAndChoose
