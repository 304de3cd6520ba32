#include "platform/drawing/qt_application.h"

#include <QApplication>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "base/log.h"

// Read by the leak checker of sanitized builds. Qt brings in two libraries whose caches it takes for leaks.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus-1\n"; }

namespace lyrabee::platform {
namespace {

// Qt's application object is made once and lasts until the process ends: fonts are cached for each thread,
// and some of those threads outlive any owner that we could give it. Qt keeps referring to its arguments.
std::once_flag started;
std::array<char, sizeof "lyrabee"> program_name{"lyrabee"};
std::array<char*, 2> arguments{program_name.data(), nullptr};
int argument_count = 1;

/// Qt would explain a missing display in half a page and then abort.
void ReportOnlyFailure(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
  if (type != QtFatalMsg) return;
  std::fputs("lyrabee: cannot open a window: there is no display\n", stderr);
  std::_Exit(EXIT_FAILURE);
}

void ForwardToLog(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    log::Error("{}", message.toStdString());
  } else {
    log::Debug("{}", message.toStdString());
  }
}

}  // namespace

void StartQtOnDesktop() {
  std::call_once(started, [] {
    qInstallMessageHandler(ReportOnlyFailure);
    new QApplication(argument_count, arguments.data());
    qInstallMessageHandler(ForwardToLog);
    QApplication::setQuitOnLastWindowClosed(false);
  });
}

void EnsureQtIsStarted() {
  std::call_once(started, [] {
    qInstallMessageHandler(ForwardToLog);
    constexpr const char* kPlatform = "QT_QPA_PLATFORM";
    const QByteArray users_choice = qgetenv(kPlatform);
    qputenv(kPlatform, "offscreen");
    QGuiApplication::setDesktopSettingsAware(false);
    new QGuiApplication(argument_count, arguments.data());
    // Programs that this one starts must still find the display.
    users_choice.isEmpty() ? qunsetenv(kPlatform) : qputenv(kPlatform, users_choice);
  });
}

}  // namespace lyrabee::platform
