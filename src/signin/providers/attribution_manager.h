#pragma once

#include "core/account/singleton.h"

namespace lyrabee::Container {

/// Starts the service that tells where an installation came from. On a desktop that sends nothing.
class AttributionManager : public Singleton<AttributionManager> {
 public:
  std::string DevKey;

 protected:
  void OnStart() override;
};

}  // namespace lyrabee::Container
