/*
 * Adds a node's path to log lines, copies streams and hides layout-only nodes. The three helpers
 * are independent of each other.
 */
#include "core/account/small_utilities.h"

#include <array>
#include <istream>
#include <ostream>

#include "base/log.h"
#include "engine/node.h"

namespace lyrabee {
namespace {

constexpr std::size_t kCopyBufferBytes = 8192;

void Write(log::Level level, std::string_view message, const Node* context) {
  log::Write(level, context != nullptr ? fmt::format("{} ({})", message, context->Path()) : message);
}

}  // namespace

void DebugX::Log(std::string_view message, const Node* context) {
  Write(log::Level::kInfo, message, context);
}

void DebugX::LogWarning(std::string_view message, const Node* context) {
  Write(log::Level::kWarning, message, context);
}

void DebugX::LogError(std::string_view message, const Node* context) {
  Write(log::Level::kError, message, context);
}

// The last read usually comes up short and fails, but gcount still tells how much arrived, so the
// loop tests that and not the stream. 10000 bytes go out as 8192 and then 1808; the next read gets
// 0 and ends it.
void Extensions::CopyTo(std::istream& source, std::ostream& target) {
  std::array<char, kCopyBufferBytes> buffer{};
  while (source.read(buffer.data(), buffer.size()).gcount() > 0) target.write(buffer.data(), source.gcount());
}

void JustEditorObject::OnWake() { GetNode().SetActive(false); }

}  // namespace lyrabee
