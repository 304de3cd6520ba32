#include "platform/window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include <fmt/core.h>

#include "platform/renderer.h"
#include "support/virtual_display.h"

// A program of its own with a single test, since a process can connect to a display only once.

namespace lyrabee::platform {
namespace {

using Kind = InputEvent::Kind;
using namespace std::chrono_literals;

/// Runs frames until `done` holds, for a minute at most.
bool RunUntil(Window& window, const std::function<bool()>& done) {
  int frames_left = 3600;
  window.Run([&](int steps) {
    if (done() || (frames_left -= steps) <= 0) window.Close();
    return 1;
  });
  return frames_left > 0;
}

std::string Describe(const InputEvent& event) {
  switch (event.kind) {
    case Kind::kPress:
      return fmt::format("[press {:.0f},{:.0f}]", event.position.x, event.position.y);
    case Kind::kRelease:
      return fmt::format("[release {:.0f},{:.0f}]", event.position.x, event.position.y);
    case Kind::kWheel:
      return fmt::format("[wheel {:g}]", event.wheel);
    case Kind::kKeyDown:
      return event.key == Key::kBack ? "[back]" : event.key == Key::kBackspace ? "[backspace]" : "[key]";
    case Kind::kText:
      return event.text;
    default:
      return "";
  }
}

TEST(RealWindow, LetterboxesItsPictureAndTakesRealClicksAndText) {
  const test::VirtualDisplay display;
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  setenv("QT_IM_MODULE", "compose", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  Window window({.title = "Lyrabee under test"});
  Renderer renderer;
  const DrawList red_corner = {{DrawRect{{0, 0, 960, 540}, Color::Hex(0xFF0000)}}};
  const auto show = [&](DrawList list) { return window.Show(list, renderer); };
  std::string heard;
  const auto frame = [&] {
    for (const InputEvent& event : window.TakeInput()) heard += Describe(event);
    return show(red_corner);
  };
  const auto xdotool = [&](std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    ChildProcess tool(words);
    EXPECT_TRUE(RunUntil(window, [&] { return frame(), tool.Wait(0ms).has_value(); }));
    EXPECT_EQ(tool.Wait(0ms), 0);
  };

  // A square window shows the screen at half size, between bars of 210 pixels.
  xdotool({"search", "--sync", "--onlyvisible", "--name", "Lyrabee under test", "windowmove", "0", "0",
           "windowsize", "--sync", "960", "960", "windowfocus", "--sync"});
  ASSERT_TRUE(RunUntil(window, [&] { return frame(), display.PixelAt(479, 479) == 0xFF0000; }));
  EXPECT_EQ(display.PixelAt(0, 210), 0xFF0000);
  EXPECT_NE(display.PixelAt(0, 209), 0xFF0000);
  EXPECT_NE(display.PixelAt(480, 479), 0xFF0000);
  EXPECT_FALSE(frame()) << "an unchanged screen was drawn again";

  // Only what changes is painted and shown, and a square that moves leaves nothing behind it.
  const auto with_square = [&](float x) {
    DrawList list = red_corner;
    list.push_back({DrawRect{{x, 600, 100, 100}, Color::Hex(0x00FF00)}});
    return list;
  };
  constexpr std::uint32_t kGreen = 0x00FF00;
  constexpr std::uint32_t kBackground = 0x241A3A;
  ASSERT_TRUE(RunUntil(window, [&] { return show(with_square(100)), display.PixelAt(75, 535) == kGreen; }));
  ASSERT_TRUE(RunUntil(window, [&] { return show(with_square(1000)), display.PixelAt(525, 535) == kGreen; }));
  EXPECT_EQ(display.PixelAt(75, 535), kBackground);
  EXPECT_EQ(display.PixelAt(479, 479), 0xFF0000);
  EXPECT_FALSE(show(with_square(1000)));

  window.SetTextField(Rect{0, 0, 400, 100});
  xdotool({"mousemove", "100", "260", "mousedown", "1", "mousemove", "480", "480", "mouseup", "1", "click",
           "3", "click", "4"});
  xdotool({"type", "Cat 7"});
  // The accent and its letter come as one commit of the input method.
  xdotool({"key", "--delay", "200", "dead_acute", "e", "BackSpace", "Escape"});
  EXPECT_TRUE(RunUntil(window, [&] { return frame(), heard.ends_with("[back]"); }));
  EXPECT_EQ(heard, "[press 200,100][release 960,540][wheel 1]Cat 7é[backspace][back]");

  // Fingers come through the window system's touch path. One finger is the pointer; spreading two zooms.
  heard.clear();
  QWindow* const shown = QGuiApplication::topLevelWindows().value(0);
  ASSERT_NE(shown, nullptr);
  const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice());
  QPointingDevice* const screen = device.get();
  QTest::touchEvent(shown, screen).press(0, {100, 260});
  QTest::touchEvent(shown, screen).move(0, {300, 400}).press(1, {320, 400});
  QTest::touchEvent(shown, screen).release(1, {320, 400}).move(0, {480, 480});
  QTest::touchEvent(shown, screen).release(0, {480, 480});
  QTest::touchEvent(shown, screen).press(0, {200, 500}).press(1, {400, 500});
  QTest::touchEvent(shown, screen).move(0, {100, 500}).move(1, {500, 500});
  QTest::touchEvent(shown, screen).release(0, {100, 500}).release(1, {500, 500});
  const std::string expected =
      fmt::format("[press 200,100][release 960,540][press 400,580][wheel {:g}][release 200,580]",
                  static_cast<float>(std::log(2) / std::log(1.1)));
  EXPECT_TRUE(RunUntil(window, [&] { return frame(), heard.size() >= expected.size(); }));
  EXPECT_EQ(heard, expected);

  // A frame may ask for ten seconds' rest; a touch a tenth of a second in ends it at the next sixtieth.
  heard.clear();
  int calls = 0;
  const auto asleep_at = std::chrono::steady_clock::now();
  std::chrono::steady_clock::duration slept{};
  QTimer::singleShot(100ms, [&] { QTest::touchEvent(shown, screen).press(0, {200, 500}); });
  window.Run([&](int) {
    if (++calls == 1) return 600;
    for (const InputEvent& event : window.TakeInput()) heard += Describe(event);
    slept = std::chrono::steady_clock::now() - asleep_at;
    window.Close();
    return 1;
  });
  EXPECT_EQ(heard, "[press 400,580]");
  EXPECT_LT(slept, 1s);
  QTest::touchEvent(shown, screen).release(0, {200, 500});
  frame();

  // Stretched over a window larger than the screen it was made for, a square that moves leaves nothing behind
  // either, not even where the stretch blends it into its edges.
  xdotool({"search", "--sync", "--onlyvisible", "--name", "Lyrabee under test", "windowsize", "--sync",
           "2400", "1350"});
  ASSERT_TRUE(RunUntil(window, [&] { return show(with_square(100)), display.PixelAt(187, 812) == kGreen; }));
  ASSERT_TRUE(
      RunUntil(window, [&] { return show(with_square(1000)), display.PixelAt(1312, 812) == kGreen; }));
  for (int x = 110; x < 270; ++x) ASSERT_EQ(display.PixelAt(x, 812), kBackground) << x;
  for (int y = 735; y < 890; ++y) ASSERT_EQ(display.PixelAt(187, y), kBackground) << y;
}

}  // namespace
}  // namespace lyrabee::platform
