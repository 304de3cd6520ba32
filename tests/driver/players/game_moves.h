#pragma once

#include <optional>
#include <vector>

#include "driver/player.h"

// The moves that the games' players share. None of them waits for a question: where there is nothing to do
// yet it returns, and the player is called again a little later. They go by these names in the scene:
//
//   Stage1 .. Stage3     the root of each stage
//   Guide/Close          what closes the guide
//   Choice1, Choice2...  what can be picked, each with its word's picture somewhere below it
//   Piece1, Piece2...    the tiles of a sentence, each with one label below it
//   Blank1, Blank2...    where they go, in reading order
namespace lyrabee::driver {

/// Lets a moment pass, and taps away the guide and the idle hint. False while one of them was in the way.
bool LookUp(Child& child);

/// 1 to 3; 0 while none shows.
int ShownStage(const Child& child);

/// The matches that a press can reach.
std::vector<VisibleNode> Reachable(const Target& target);
/// The word whose picture is at or below the node; empty for none.
std::string WordPictured(const VisibleNode& node);
/// The text at or below the target; nothing when none shows.
std::optional<std::string> Read(const Target& target);

/// Of `choices`, the one that pictures `word` or one that does not, as the aim has it. A child who does not
/// know the word, or finds no picture of it, guesses.
VisibleNode ChoosePicture(const Child& child, const std::vector<VisibleNode>& choices,
                          const std::optional<std::string>& word);

/// Once `count` choices can be reached, taps one for the word that was heard last.
void TapHeardWord(Child& child, int count, const Target& choices = "Choice*");

/// The tiles in the order of the sentence that was heard last, or out of it, as the aim has it; empty when
/// they make no sentence of the lesson.
std::vector<std::string> OrderOfTiles(const Child& child, const std::vector<std::string>& tiles);

/// Once the pieces can be reached, drags them all into the blanks: in the order of the sentence that was
/// heard last, or out of it.
void BuildHeardSentence(Child& child, const Target& pieces = "Piece*", const Target& blanks = "Blank*");

/// Once the tiles of a row can be reached, drags them one at a time into the order of the sentence that was
/// heard last, or out of it, the others making room; then taps done.
void SortHeardSentence(Child& child, const std::string& tiles = "Row/Piece*",
                       const Target& done = "Grid/Done");

}  // namespace lyrabee::driver
