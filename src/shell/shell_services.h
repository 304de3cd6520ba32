#pragma once

namespace lyrabee::Container {

/// Makes what of the shell outlives scenes: the overlay with its facade, the popup layer, and the link
/// through which the core services reach both. Call it once, before the first scene.
void StartShellServices();

}  // namespace lyrabee::Container
