#pragma once

namespace lyrabee::platform {

/// Connects Qt to the desktop. Without a display it says so in one line and ends the program.
void StartQtOnDesktop();

/// Fonts need Qt's application object; a program that has opened no window gets one without a display.
void EnsureQtIsStarted();

}  // namespace lyrabee::platform
