#pragma once

#include "engine/widgets/label.h"

namespace lyrabee::SongPreform {

/// Whether the child has yet to reach that lesson level. If so, `tooltip` says how many lessons it takes.
bool IsLockedBelow(int level, Label* tooltip);

/// A badge that switches off the button above it until the child has reached a lesson level. It decides once.
class SongPreform_LesosnLock : public Component {
 public:
  struct Setup {
    int UnlockLevel = 0;
  };
  explicit SongPreform_LesosnLock(Setup setup) : UnlockLevel(setup.UnlockLevel) {}

 protected:
  void OnWake() override;

 private:
  int UnlockLevel;
};

}  // namespace lyrabee::SongPreform
