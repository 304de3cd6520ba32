/*
 * Starts Xvfb, hands its display name to clients and reads pixels from the file in which Xvfb
 * keeps its screen.
 */
#include "support/virtual_display.h"

#include <fstream>
#include <stdexcept>

namespace lyrabee::test {

// folder_ is declared before server_, so it exists when its path is passed here and is removed
// only after the server object has gone. With -displayfd 1, Xvfb picks a free display and prints
// its number.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-fbdir", folder_.Path(),
               "-nolisten", "tcp", "-noreset"}) {
  const std::optional<std::string> number = server_.ReadLine(std::chrono::seconds(60));
  if (!number) throw std::runtime_error("Xvfb did not start");
  name_ = ":" + *number;
}

ChildProcess::Options VirtualDisplay::ForClient() const {
  return {.environment = {{"DISPLAY", name_}, {"QT_QPA_PLATFORM", "xcb"}, {"LYRABEE_LOG", "debug"}},
          .capture_errors = true};
}

std::uint32_t VirtualDisplay::PixelAt(int x, int y) const {
  // The file is a header followed by the pixels, four bytes each.
  constexpr std::streamoff kWidth = 1920;
  constexpr std::streamoff kHeight = 1080;
  std::uint32_t pixel = 0;
  std::ifstream screen(folder_ / "Xvfb_screen0", std::ios::binary);
  // Counting back from the end needs no header size: (0, 0) is 8294400 bytes before it, (1919,
  // 1079) the last 4.
  screen.seekg((x - (kHeight - y) * kWidth) * std::streamoff{sizeof pixel}, std::ios::end);
  screen.read(reinterpret_cast<char*>(&pixel), sizeof pixel);
  return pixel & 0xFFFFFF;
}

}  // namespace lyrabee::test
