/*
 * Looks up a sentence and expects, for each word in turn, the full pronunciation first and then,
 * where an R follows a vowel with no vowel after it, one without that R.
 */
#include "platform/pronouncer.h"

#include <gtest/gtest.h>

namespace lyrabee::platform {
namespace {

TEST(Pronouncer, AddsTheWayWithoutAnRAfterAVowel) {
  const Pronouncer pronouncer(LYRABEE_SPEECH_MODEL_FOLDER "/cmudict-en-us.dict");
  const auto words = pronouncer.Pronounce("Car, horse: red bird, very mother!");
  // ER has its R within it, so it turns into AH instead of losing a sound.
  const std::vector<std::vector<Pronunciation>> expected = {
      {{"K", "AA", "R"}, {"K", "AA"}},
      {{"HH", "AO", "R", "S"}, {"HH", "AO", "S"}},
      {{"R", "EH", "D"}},  // An r before a vowel is said everywhere.
      {{"B", "ER", "D"}, {"B", "AH", "D"}},
      {{"V", "EH", "R", "IY"}},
      {{"M", "AH", "DH", "ER"}, {"M", "AH", "DH", "AH"}},
  };
  EXPECT_EQ(words, expected);
}

}  // namespace
}  // namespace lyrabee::platform
