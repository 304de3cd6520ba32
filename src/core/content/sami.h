#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lyrabee {

enum class Caption_type { None, Eng, Kor, End };

/// One cue. It shows until the next of its list starts.
struct CaptionData {
  Caption_type eType = Caption_type::None;  ///< Stays None: the list that holds the cue gives its language.
  int time = 0;                             ///< Its start, in milliseconds.
  std::string text;

  bool operator==(const CaptionData&) const = default;
};

struct SamiCues {
  std::vector<CaptionData> english;
  std::vector<CaptionData> korean;
};

/// How a cue's colours are written: "[FF0000]Hi[ffffff]" or "<color=#FF0000FF>Hi</color>".
enum class CaptionMarkup { kToolkit, kRichText };

/// Reads the cues of a SAMI text, in file order. A cue whose time is no number is left out, and what is not
/// a known tag stays in the text.
SamiCues ParseSami(std::string_view sami, CaptionMarkup markup);

}  // namespace lyrabee
