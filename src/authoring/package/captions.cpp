/*
 * Writes cues as SAMI text, an English and a Korean block at the same rounded millisecond (1.2346
 * s gives 1235), with a non-breaking space for empty words.
 */
#include "authoring/package/captions.h"

#include <cmath>

#include <fmt/core.h>

namespace lyrabee::authoring {

std::string SamiFile(const std::vector<Cue>& cues) {
  std::string file = "<SAMI>\n<BODY>\n";
  for (const Cue& cue : cues) {
    for (const auto& [language, words] : {std::pair{"EN", cue.english}, {"KR", cue.korean}}) {
      file += fmt::format("<SYNC Start={}><P Class={}CC>{}\n", std::lround(cue.start * 1000), language,
                          words.empty() ? "&nbsp;" : words);
    }
  }
  return file + "</BODY>\n</SAMI>\n";
}

}  // namespace lyrabee::authoring
