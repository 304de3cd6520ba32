#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "driver/play.h"

namespace lyrabee::Container {
struct LessonData;
}

namespace lyrabee::driver {

/// What a player has to go by. Like a child who has learnt the lesson, it knows the content, but finds out
/// the question only by looking and listening, and answers only with pointer and microphone.
class Child {
 public:
  Child(Driver& driver, Aim aim);

  Driver& driver;
  const Aim aim;

  bool WantsRight() const { return aim == Aim::kRight; }
  const Container::LessonData& Lesson() const;

  /// What follows `prefix` in the name of the latest clip of that kind that has not been dealt with:
  /// after "word:cat", `Heard("word:")` is "cat".
  std::optional<std::string> Heard(std::string_view prefix) const;
  /// Waits for such a clip.
  std::string Listen(std::string_view prefix);
  /// Marks all clips so far as dealt with. Call it on answering, so as to wait for the next question.
  void ForgetSounds() { first_sound_ = driver.Sounds().size(); }

  /// Of the choices, one for which `is_right` holds or one for which it does not, as the aim has it.
  std::optional<VisibleNode> Choose(const std::vector<VisibleNode>& choices,
                                    const std::function<bool(const VisibleNode&)>& is_right) const;

 private:
  std::size_t first_sound_ = 0;
};

/// Plays one activity. Declaring one in a file of players/ is all that `play` needs:
///
///     const Player kKite("14_Game_Kite", [](Child& child) {
///       const std::string word = child.Listen("word:");
///       child.driver.UntilReady("Cards/Card*");
///       const auto cards = Target::Picture("word:*").FindAll();
///       child.ForgetSounds();
///       child.driver.Tap(*child.Choose(cards, [&](auto& card) { return card.picture == "word:" + word; }));
///     });
///
/// The function makes one move or many, and is called again for as long as its scene stands. It need not
/// look out for the end: once the result popup shows or the scene changes, the call it is in does not return.
class Player {
 public:
  using Moves = std::function<void(Child&)>;

  Player(const std::string& scene, Moves moves);

  /// Null when the scene has no player.
  static const Moves* For(const std::string& scene);
};

}  // namespace lyrabee::driver
