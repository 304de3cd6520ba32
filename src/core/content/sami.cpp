/*
 * Reads SAMI captions line by line into an English and a Korean list. A sync tag closes the cue
 * gathered so far and opens the next; a class tag marks its language, and what remains of each
 * line is converted and appended to its text. CutTag shortens the line as it reads, so the tags
 * must be taken in that order before the text.
 */
#include "core/content/sami.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/text.h"

namespace lyrabee {
namespace {

constexpr std::size_t kNowhere = std::string::npos;

/// When the line holds `opening`, gives what stands between that and `closing`, and cuts the line to what
/// follows.
std::optional<std::string> CutTag(std::string& line, std::string_view opening, std::string_view closing) {
  const std::size_t start = line.find(opening);
  if (start == kNowhere) return std::nullopt;
  const std::size_t from = start + opening.size();
  const std::size_t end = line.find(closing, from);
  // An unclosed tag leaves the line as it was, and it ends up in the text.
  if (end == kNowhere) return std::nullopt;
  std::string value = line.substr(from, end - from);
  line.erase(0, end + closing.size());
  return value;
}

std::optional<int> ParseTime(std::string value) {
  // Accepts a quoted time, so that "1200" with its quotes reads as 1200.
  std::erase_if(value, [](char c) { return c == '"' || c == '\''; });
  const std::optional<double> time = text::ParseNumber(value);
  if (!time) return std::nullopt;
  using Limits = std::numeric_limits<int>;
  // Converting a double outside the range of int is undefined, hence the clamp: 3000000000 becomes
  // 2147483647.
  return static_cast<int>(std::clamp<double>(*time, Limits::min(), Limits::max()));
}

std::string ConvertColours(std::string_view line, std::string_view opening, std::string_view closing,
                           CaptionMarkup markup) {
  std::string converted;
  while (true) {
    const std::size_t start = line.find(opening);
    const std::size_t end = start == kNowhere ? kNowhere : line.find(closing, start + opening.size());
    // Without a complete tag the rest is kept unchanged, which also ends the loop.
    if (end == kNowhere) return converted.append(line);
    const std::string colour(line.substr(start + opening.size(), end - start - opening.size()));
    converted += line.substr(0, start);
    converted += markup == CaptionMarkup::kToolkit ? "[" + colour + "]" : "<color=#" + colour + "FF>";
    line.remove_prefix(end + closing.size());
  }
}

std::string ConvertText(std::string line, CaptionMarkup markup) {
  line = ConvertColours(line, "<font color=\"#", "\">", markup);
  line = ConvertColours(line, "<font color=0x", ">", markup);
  line = text::ReplaceAll(line, "</font>", markup == CaptionMarkup::kToolkit ? "[ffffff]" : "</color>");
  for (const char* tag : {"&nbsp;", "<BR>", "<br>"}) line = text::ReplaceAll(line, tag, "\n");
  for (const char* tag : {"<Sync>", "</BODY>", "</SAMI>"}) line = text::ReplaceAll(line, tag, "");
  return line;
}

/// Gathers one cue, which joins its lists once all its lines are read.
struct OpenCue {
  void AddTo(SamiCues& cues) const {
    // Drops what stands before the first sync tag, as well as cues whose time could not be read. A
    // cue with both languages joins both lists, and one with neither joins none.
    if (!time) return;
    if (english) cues.english.push_back({.time = *time, .text = text});
    if (korean) cues.korean.push_back({.time = *time, .text = text});
  }

  std::optional<int> time;
  std::string text;
  bool english = false;
  bool korean = false;
};

}  // namespace

SamiCues ParseSami(std::string_view sami, CaptionMarkup markup) {
  // With the shorter name, cutting up to "CC>" yields "EN" for English just as it yields "KR" for
  // "KRCC".
  std::string all = text::ReplaceAll(text::FromCodePoints(text::ToCodePoints(sami)), "ENUSCC", "ENCC");
  // A "\r\n" becomes two breaks; the empty line between them adds nothing to a cue.
  std::ranges::replace(all, '\r', '\n');

  SamiCues cues;
  OpenCue cue;
  for (std::string& line : text::Split(all, '\n')) {
    for (const char* sync : {"<Sync Start=", "<SYNC Start="}) {
      if (const auto time = CutTag(line, sync, ">")) {
        cue.AddTo(cues);
        cue = {.time = ParseTime(*time)};
      }
    }
    if (const auto language = CutTag(line, "<P Class=", "CC>")) {
      cue.english |= *language == "EN";
      cue.korean |= *language == "KR";
    }
    cue.text += ConvertText(std::move(line), markup);
  }
  // No sync tag follows the last cue, so it is added here.
  cue.AddTo(cues);
  return cues;
}

}  // namespace lyrabee
