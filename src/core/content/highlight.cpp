#include <fmt/core.h>

#include "base/text.h"
#include "core/content/data_manager.h"

namespace lyrabee::Container {

std::string DataManager::Convert_Highlight(std::string_view highlight, std::string_view color_hex,
                                           bool IsUGUI, std::string_view base_color_hex) {
  const auto open = [IsUGUI](std::string_view hex) {
    return IsUGUI ? fmt::format("<color=#{}>", hex) : fmt::format("[{}]", hex);
  };
  const std::string close = IsUGUI ? "</color>" : "[-]";

  // Content ends bold with "[-]", which in the result must only ever end a colour: so bold goes first.
  const std::string bold = IsUGUI ? text::ReplaceAll(text::ReplaceAll(highlight, "[b]", "<b>"), "[-]", "</b>")
                                  : text::ReplaceAll(highlight, "[-]", "[/b]");
  std::string result = open(base_color_hex);
  bool inside = false;
  for (const char character : bold) {
    if (character == '$') {
      result += inside ? close : open(color_hex);
      inside = !inside;
    } else {
      result += character;
    }
  }
  return result + close;
}

}  // namespace lyrabee::Container
