/*
 * Reads typed values out of a request's JSON body. Int and Text are the base checks, and the other
 * readers build on them; a value that fails a check ends the call through Require with
 * kBadRequest, so an endpoint can use what it gets at once.
 */
#include "server/call.h"

namespace lyrabee::server {

int Call::Int(const char* key, int least, int most) const {
  const auto value = body.find(key);
  Require(value != body.end() && value->is_number_integer(), Result::kBadRequest);
  const auto number = value->get<double>();  // Holds signed and unsigned alike without wrapping.
  // Checked before the cast: 4294967297 would not fit an int, but as a double it is plainly above
  // the largest `most`.
  Require(number >= least && number <= most, Result::kBadRequest);
  return static_cast<int>(number);
}

std::string Call::Text(const char* key, std::size_t max_bytes) const {
  const auto value = body.find(key);
  Require(value != body.end() && value->is_string(), Result::kBadRequest);
  auto text = value->get<std::string>();
  Require(text.size() <= max_bytes && text.find('\0') == std::string::npos, Result::kBadRequest);
  return text;
}

std::string Call::NonEmptyText(const char* key, std::size_t max_bytes) const {
  std::string text = Text(key, max_bytes);
  Require(!text.empty(), Result::kBadRequest);
  return text;
}

std::string Call::Email(const char* domestic_key) const {
  return Text(body.contains("userId") ? "userId" : domestic_key);
}

LessonId Call::Lesson() const {
  // Int lets through 0 and any large number; Exists then narrows both to the course, so step 1,
  // lesson 27 is refused.
  const LessonId id{Int("step"), Int("lesson")};
  Require(id.Exists(), Result::kBadRequest);
  return id;
}

}  // namespace lyrabee::server
