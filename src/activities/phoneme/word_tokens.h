#pragma once

#include <string>
#include <vector>

namespace lyrabee::Container {
struct WordData;
}

namespace lyrabee::PhonemeIntro {

/// A word cut into the pieces that fly in one by one: "c$a$k$e$" is c, $a$, k and $e$.
struct WordTokens {
  /// A plain letter each, or a highlighted span with its two marks. Never empty.
  std::vector<std::string> tokens;
  /// The positions of the highlighted ones, ascending. Never empty.
  std::vector<int> highlightList;
  /// The last plain letter between two highlights, which the underbar stands in for; -1 when there is none.
  int centerIndex = -1;

  bool HasCenterLetter() const { return centerIndex >= 0; }
  /// The token around which the word is centred while it waits for the tap.
  int Anchor() const { return HasCenterLetter() ? centerIndex : highlightList.front(); }
  /// The tokens that leave and come back, in the order of their return.
  std::vector<int> FlyingOrder() const;
};

/// A word that marks nothing is highlighted as a whole.
WordTokens fn_highlightSplit(const Container::WordData& word);

}  // namespace lyrabee::PhonemeIntro
