/*
 * Turns gathered faults into one SourceError with a line for each, and failed reads and writes
 * into exceptions that name the path; with no faults gathered, ThrowIfAny does nothing.
 */
#include "authoring/faults.h"

#include "base/files.h"
#include "base/text.h"

namespace lyrabee::authoring {

void Faults::ThrowIfAny() const {
  if (!lines_.empty()) throw SourceError(text::Join(lines_, "\n"));
}

std::string ReadOrThrow(const std::string& path) {
  auto content = files::Read(path);
  if (!content) throw std::runtime_error("cannot read " + path);
  return std::move(*content);
}

void WriteOrThrow(const std::string& path, std::string_view content) {
  if (!files::Write(path, content, files::Durability::kCached))
    throw std::runtime_error("cannot write " + path);
}

}  // namespace lyrabee::authoring
