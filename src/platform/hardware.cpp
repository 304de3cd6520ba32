/*
 * Reports the machine's physical memory in megabytes, as pages times page size.
 */
#include "platform/hardware.h"

#include <unistd.h>

namespace lyrabee::platform {

int MemoryMegabytes() {
  constexpr long kMegabyte = 1024L * 1024;
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
}

}  // namespace lyrabee::platform
