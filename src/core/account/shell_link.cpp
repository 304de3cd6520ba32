/*
 * Remembers the shell component that woke last, for Shell() to return; calling Shell() before then
 * dereferences an empty reference.
 */
#include "core/account/shell_link.h"

#include "engine/app.h"

namespace lyrabee::Container {
namespace {

struct Connection {
  Ref<ShellLink> shell;
};

}  // namespace

void ShellLink::OnWake() { App::Local<Connection>().shell = this; }

ShellLink& Shell() { return *App::Local<Connection>().shell; }

}  // namespace lyrabee::Container
