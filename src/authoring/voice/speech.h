#pragma once

#include <map>
#include <string>
#include <vector>

#include "authoring/audio/samples.h"
#include "authoring/voice/phones.h"
#include "authoring/voice/vocoder.h"

namespace lyrabee::authoring {

/// How to say words that the synthesiser would get wrong, by their lower-case spelling. A "1" after a vowel
/// stresses it; where none has a digit, the first does.
using Pronunciations = std::map<std::string, Phones>;

/// A text as the synthesiser would say it, before it becomes sound.
struct Speech {
  struct Phone {
    std::string name;
    int begin = 0;  ///< its frames, the end not included
    int end = 0;
    int word = 0;  ///< which of the text's blank-separated words it belongs to
    bool stressed = false;
    bool starts_syllable = false;
  };

  Frames frames;
  std::vector<Phone> phones;  ///< without the pauses
};

struct Delivery {
  Voice voice = Voice::kMan;
  double pace = 1;  ///< 1 is a teacher's unhurried speech; more is faster
};

Speech Articulate(const std::string& words, const Delivery& delivery, const Pronunciations& said = {});

/// The sound of `speech` at the common loudness, without silence before or after it.
Samples Render(const Speech& speech, Voice voice);

/// How long that sound lasts.
double Seconds(const Speech& speech);

Samples Say(const std::string& words, const Delivery& delivery, const Pronunciations& said = {});

}  // namespace lyrabee::authoring
