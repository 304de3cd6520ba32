#pragma once

#include <string>

#include "support/zip_writer.h"

namespace lyrabee::test {

/// An MP3 of silence, 26 ms a frame.
std::string SilentMp3(int frames = 8);

/// The files of a tiny, complete lesson (but for its video and captions): the words cat, ant/, hat and map,
/// two sentences, a dialog of Tom and Anna on pages 1, 1 and 3, and a song in Rock and Hip.
FileSet SampleLesson();

/// Writes the files below `folder`.
void WriteFiles(const std::string& folder, const FileSet& contents);

}  // namespace lyrabee::test
