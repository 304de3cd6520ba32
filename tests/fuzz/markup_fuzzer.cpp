// Colour marks in labels come from lesson packages and from the server's messages.

#include <cstdlib>

#include "engine/widgets/markup.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = lyrabee::fuzz::AsText(data, size);
  std::size_t shown = 0;
  for (const lyrabee::platform::TextSpan& span : lyrabee::ParseMarkup(text)) shown += span.text.size();
  // Marks only ever take text away.
  if (shown > text.size()) std::abort();
  return 0;
}
