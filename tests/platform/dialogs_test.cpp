/*
 * Checks that of several addresses only the full web address is opened; other schemes, bare paths,
 * a lone scheme and empty text are passed over.
 */
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include "platform/work_queue.h"

namespace lyrabee::platform {
namespace {

TEST(Dialogs, OpenOnlyWebAddresses) {
  WorkQueue work;
  SimulatedDialogs dialogs(work);
  for (const char* address :
       {"file:///etc/passwd", "/bin/sh", "ssh://host", "https:", "", "https://example.org/a"}) {
    dialogs.OpenAddress(address);
  }
  EXPECT_EQ(dialogs.opened_addresses, std::vector<std::string>{"https://example.org/a"});
}

}  // namespace
}  // namespace lyrabee::platform
