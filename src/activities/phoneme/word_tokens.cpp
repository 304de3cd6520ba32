/*
 * Splits a word with its taught letters between `$` marks into tokens, and decides which of them
 * fly in and in what order.
 */
#include "activities/phoneme/word_tokens.h"

#include <cstdlib>
#include <utility>

#include "base/text.h"
#include "core/content/lesson_data.h"

namespace lyrabee::PhonemeIntro {

std::vector<int> WordTokens::FlyingOrder() const {
  std::vector<int> order;
  if (HasCenterLetter()) order.push_back(centerIndex);
  // A centre letter drops in between its two neighbours, so those stay.
  const int staying_reach = HasCenterLetter() ? 1 : 0;
  for (int i = 0; i < std::ssize(tokens); ++i) {
    if (std::abs(i - Anchor()) > staying_reach) order.push_back(i);
  }
  return order;
}

WordTokens fn_highlightSplit(const Container::WordData& word) {
  WordTokens split;
  std::string pending;
  bool inside = false;
  // "c$a$k$e$" gives c, $a$, k, $e$ with highlights 1 and 3. The second highlight closes a gap, so
  // k, at 2, becomes the centre.
  for (const char32_t letter : text::ToCodePoints(word.Highlight)) {
    const bool is_mark = letter == U'$';
    pending += text::FromCodePoints({&letter, 1});
    if (is_mark) inside = !inside;
    if (inside) continue;

    const int position = static_cast<int>(split.tokens.size());
    split.tokens.push_back(std::exchange(pending, {}));
    if (!is_mark) continue;
    const bool ends_a_gap = !split.highlightList.empty() && split.highlightList.back() < position - 1;
    if (ends_a_gap) split.centerIndex = position - 1;
    split.highlightList.push_back(position);
  }
  // Without a completed pair of marks the whole word is highlighted, since the letter area reads
  // the list's front and back.
  if (split.highlightList.empty()) return {.tokens = {"$" + word.Word + "$"}, .highlightList = {0}};
  return split;
}

}  // namespace lyrabee::PhonemeIntro
