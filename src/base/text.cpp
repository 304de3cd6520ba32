/*
 * Cuts, joins, trims and converts strings, reads numbers strictly, and translates between UTF-8
 * and code points. Functions take views and return new strings, so results do not depend on the
 * input staying alive. Letter case is handled for ASCII only, while the Hangul test decodes the
 * text first and works on code points.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lyrabee::text {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  std::string digits = Trim(text);
  // from_chars does not accept a leading plus sign, so it is taken off here.
  if (digits.starts_with('+')) digits.erase(0, 1);
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  // Both checks are needed: a number out of range sets the error, while "12px" reads 12 without
  // one and stops short of the end.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char from_a, char to_a) {
  std::string result(text);
  for (char& c : result) {
    // The bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass through
    // unchanged.
    if (c >= from_a && c <= from_a + ('z' - 'a')) c = static_cast<char>(c - from_a + to_a);
  }
  return result;
}

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // Bytes 80 to BF only continue a character, C0 and C1 could only begin overlong forms, and
  // anything above F4 lies beyond the last code point.
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;
  const int tail_bytes = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the lead's payload bits. For "가", bytes EA B0 80, it leaves 0xA; the tails then
  // make 0x2B0 and 0xAC00.
  char32_t value = lead & (0x3F >> tail_bytes);
  for (int i = 0; i < tail_bytes; ++i) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    value = value << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return value <= kLastCodePoint ? value : kReplacementCharacter;
}

}  // namespace

// Gives one piece more than there are separators: "a,,b" yields "a", "" and "b", and an empty text
// yields one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // The first piece is recognised by its address, so an empty first piece is still followed by a
    // separator.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at the front again and again, and the loop would never end.
  if (from.empty()) return std::string(text);
  std::string result;
  for (auto at = text.find(from); at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseNumber(std::string_view text) {
  const auto value = Parse<double>(text);
  // from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCodePoint(text);
  return result;
}

std::string FromCodePoints(std::u32string_view code_points) {
  constexpr unsigned kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string result;
  for (const char32_t value : code_points) {
    const int tail_bytes = value < 0x80 ? 0 : value < 0x800 ? 1 : value < 0x10000 ? 2 : 3;
    // The lead byte carries the marker for the length and the topmost bits: 0xAC00 has two tail
    // bytes, so it starts with 0xE0 | 0xA, which is 0xEA.
    result += static_cast<char>(kLeadBits[tail_bytes] | value >> (6 * tail_bytes));
    for (int i = tail_bytes - 1; i >= 0; --i) result += static_cast<char>(0x80 | ((value >> (6 * i)) & 0x3F));
  }
  return result;
}

bool HasHangul(std::string_view text) {
  const auto korean = [](char32_t c) {
    return (c >= U'\u1100' && c <= U'\u11FF') || (c >= U'\u3131' && c <= U'\u318E') ||
           (c >= U'가' && c <= U'힣');
  };
  return std::ranges::any_of(ToCodePoints(text), korean);
}

}  // namespace lyrabee::text
