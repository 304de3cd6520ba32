#pragma once

#include <vector>

#include "authoring/music/genres.h"
#include "authoring/music/tune.h"

namespace lyrabee::authoring {

/// A note of a melody, timed in eighths from the start of its phrase.
struct MelodyNote {
  int key;
  double from;
  double to;
};

/// The phrase's melody with a note on each of `eighths`, in C.
std::vector<MelodyNote> MelodyOf(const Phrase& phrase, const std::vector<int>& eighths);

/// Writes down what a genre's band plays, phrase by phrase, and then plays it.
class Band {
 public:
  explicit Band(Genre genre) : genre_(std::move(genre)) {}

  /// The seconds from the start to an eighth of the phrase at that place in the piece, swing included.
  double TimeOf(int place, double eighth) const;

  void Accompany(int place, const Phrase& phrase);
  /// The lead instrument plays the phrase out, in a rhythm of its own.
  void Solo(int place, const Phrase& phrase);
  /// The lead instrument softly doubles the singer, so that a child singing alone keeps the tune.
  void Guide(int place, const std::vector<MelodyNote>& melody);
  /// One last chord.
  void Finish(int place);

  Samples Perform(double seconds) const;

 private:
  void AddLead(int place, const std::vector<MelodyNote>& melody, int velocity);
  void AddStroke(const Part& part, char stroke, Chord chord, double start, double end);

  Genre genre_;
  std::vector<Note> notes_;
};

/// The tune as an instrumental that joins up with its own start.
Samples BackgroundLoop(const Genre& genre, const Tune& tune);

}  // namespace lyrabee::authoring
