#pragma once

#include <string>

#include "authoring/voice/speech.h"

namespace lyrabee::authoring {

/// A sound on its own, as a teacher makes it: "sss", "b", "bl", "at".
Samples SayPhoneme(const Phones& phones);

/// The names of the letters, one after another; anything else in `letters` is passed over.
Samples SayLetters(const std::string& letters);

/// "c-a-t, cat". A long word goes by syllables: "as-tro-naut, astronaut".
Samples SoundOut(const std::string& word, const Pronunciations& said);

/// A word alone, slowly and clearly.
Speech ArticulateWord(const std::string& word, const Pronunciations& said);
Samples SayWord(const std::string& word, const Pronunciations& said);

Phones PhonesOfWord(const std::string& word, const Pronunciations& said);

}  // namespace lyrabee::authoring
