/*
 * Keeps one tap count in app-local storage, which guides read and raise through the reference that
 * `tapCount` returns.
 */
#include "games/stage_template/desc_anim_script.h"

#include "base/log.h"
#include "engine/app.h"

namespace lyrabee {
namespace {

struct GuideTaps {
  int count = 0;
};

}  // namespace

int& descAnimScript::tapCount() { return App::Local<GuideTaps>().count; }

bool descAnimScript::isCloseGuide(int maxCount) {
  log::Debug("tap Count : {}", tapCount());
  return tapCount() >= maxCount;
}

// The reset happens inside the log call's argument: `std::exchange` stores 0 and hands the old
// count to the message, so the line cannot go with the logging.
void descAnimScript::OnEnable() { log::Debug("tap enable count : {}", std::exchange(tapCount(), 0)); }

void descAnimScript::OnDisable() { log::Debug("tap disable count : {}", std::exchange(tapCount(), 0)); }

}  // namespace lyrabee
