#pragma once

namespace lyrabee::Container {

/// Makes the core services whose waking or starting must not wait for their first use. The flavour and the
/// addresses in VersionManager must have been set.
void StartCoreServices();

}  // namespace lyrabee::Container
