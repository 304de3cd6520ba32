#pragma once

#include <iosfwd>
#include <string_view>

#include "engine/component.h"

namespace lyrabee {

/// Log lines that may name the node they are about.
namespace DebugX {
void Log(std::string_view message, const Node* context = nullptr);
void LogWarning(std::string_view message, const Node* context = nullptr);
void LogError(std::string_view message, const Node* context = nullptr);
}  // namespace DebugX

namespace Extensions {
/// Copies all that is left in `source`.
void CopyTo(std::istream& source, std::ostream& target);
}  // namespace Extensions

/// Marks a node that only helps while a scene is being laid out: it hides itself on waking.
class JustEditorObject : public Component {
 protected:
  void OnWake() override;
};

/// The limits of a value, for a tool that edits it. It has no effect at run time.
struct MinMaxRangeAttribute {
  float minLimit = 0;
  float maxLimit = 0;
};

}  // namespace lyrabee
