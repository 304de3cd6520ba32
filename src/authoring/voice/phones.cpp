/*
 * Sorts speech sounds into overlapping classes by looking their names up in short lists, matching
 * case exactly.
 */
#include "authoring/voice/phones.h"

#include <algorithm>
#include <initializer_list>

namespace lyrabee::authoring {
namespace {

bool IsAmong(std::string_view phone, std::initializer_list<std::string_view> phones) {
  return std::ranges::find(phones, phone) != phones.end();
}

}  // namespace

// The six named here are the voiced consonants that no other class holds. A new phone must go into
// one of these lists, or it will not count as a phone.
bool IsPhone(std::string_view name) {
  return IsVowel(name) || IsVoiceless(name) || CanBeHeld(name) ||
         IsAmong(name, {"b", "d", "g", "jh", "w", "y"});
}

bool IsVowel(std::string_view phone) {
  return IsAmong(phone, {"aa", "ae", "ah", "ao", "aw", "ax", "ay", "eh", "er", "ey", "ih", "iy", "ow", "oy",
                         "uh", "uw"});
}

bool IsVoiceless(std::string_view phone) {
  return IsAmong(phone, {"ch", "f", "hh", "k", "p", "s", "sh", "t", "th"});
}

bool IsBuzz(std::string_view phone) { return IsAmong(phone, {"dh", "v", "z", "zh"}); }

bool CanBeHeld(std::string_view phone) {
  return IsAmong(phone, {"dh", "f", "l", "m", "n", "ng", "r", "s", "sh", "th", "v", "z", "zh"});
}

}  // namespace lyrabee::authoring
