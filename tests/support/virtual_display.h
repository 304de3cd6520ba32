#pragma once

#include <cstdint>
#include <string>

#include "base/child_process.h"
#include "support/temp_dir.h"

namespace lyrabee::test {

/// An X server of 1920 x 1080 without a monitor (Xvfb), on which real windows can open.
class VirtualDisplay {
 public:
  /// Throws when it does not start.
  VirtualDisplay();

  /// For the variable DISPLAY.
  const std::string& Name() const { return name_; }
  /// For a program that is to open its window here.
  ChildProcess::Options ForClient() const;
  /// 0xRRGGBB, as the screen shows it now.
  std::uint32_t PixelAt(int x, int y) const;

 private:
  TempDir folder_;
  ChildProcess server_;
  std::string name_;
};

}  // namespace lyrabee::test
