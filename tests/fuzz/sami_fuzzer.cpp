// Captions of story films and songs come in lesson packages.

#include "core/content/sami.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = lyrabee::fuzz::AsText(data, size);
  for (const auto markup : {lyrabee::CaptionMarkup::kToolkit, lyrabee::CaptionMarkup::kRichText}) {
    const lyrabee::SamiCues cues = lyrabee::ParseSami(text, markup);
    (void)cues;
  }
  return 0;
}
