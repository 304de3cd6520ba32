/*
 * Reads the line that describes a page into its backdrop and figures. ReadStaging splits it at the
 * colon, the commas and the words, and Direct applies each word after a figure's name to that
 * figure. What a word may mean depends on whether the name belongs to the cast. Faults are
 * collected while reading goes on, so one pass reports them all and a staging is returned even
 * when it has some.
 */
#include "authoring/story/staging.h"

#include <map>

#include "authoring/story/art.h"
#include "base/text.h"

namespace lyrabee::authoring {
namespace {

const std::map<std::string, float> kSizes{
    {"tiny", 0.4F}, {"small", 0.65F}, {"big", 1.45F}, {"huge", 2.1F}, {"giant", 2.9F}};
const std::map<std::string, float> kTurns{{"tilted", 25}, {"fallen", 90}, {"upturned", 180}};
const std::map<std::string, Motion> kMotions{{"sway", Motion::kSway},
                                             {"hop", Motion::kHop},
                                             {"float", Motion::kFloat},
                                             {"shake", Motion::kShake},
                                             {"spin", Motion::kSpin}};

/// Reads "30" or "30/55": hundredths of the page from its left, and from its top.
std::optional<Vec2> PlaceOf(const std::string& source) {
  const auto both = SplitOnce(source, '/');
  const auto x = text::ParseNumber(both ? both->first : source);
  // A lone number stands on the ground line: "30" is 30% across and 860 pixels down, while "30/55"
  // gives its own height.
  const auto y = both ? text::ParseNumber(both->second) : 100 * kGroundLine / kDesignSize.y;
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y} * kDesignSize / 100;
}

/// False when the word means nothing for this figure.
bool Direct(Figure& figure, const std::string& word, const Art& art) {
  const bool of_cast = art.Member(figure.name) != nullptr;
  const auto way = SplitOnce(word, '>');
  // Places are tried first, since whatever reads as a number can be nothing else. In "10>70" the
  // figure starts at 10 and ends at 70.
  if (const auto place = PlaceOf(way ? way->second : word)) {
    figure.place = *place;
    if (way) figure.from = PlaceOf(way->first);
    // A journey whose start cannot be read is refused, though its end was good.
    return !way || figure.from;
  }
  if (word.starts_with('+') || word.starts_with('^')) {
    (word[0] == '+' ? figure.carried : figure.worn) = word.substr(1);
    // Only the cast can carry, but a prop may wear something too. Either way the name must have a
    // picture.
    return (of_cast || word[0] == '^') && art.Picture(word.substr(1));
  }
  if (word == "flip") {
    figure.mirrored = true;
  } else if (word == "late") {
    figure.late = true;
  } else if (kSizes.contains(word)) {
    // Sizes suit any figure, while poses are for the cast, and turns and motions for props. If two
    // words set the same thing, the later one wins.
    figure.size = kSizes.at(word);
  } else if (of_cast && art.HasPose(word)) {
    figure.pose = word;
  } else if (!of_cast && kTurns.contains(word)) {
    figure.turn = kTurns.at(word);
  } else if (!of_cast && kMotions.contains(word)) {
    figure.motion = kMotions.at(word);
  } else {
    return false;
  }
  return true;
}

}  // namespace

Staging ReadStaging(const Located& source, const Art& art, Faults& faults) {
  // Without a colon the whole text is the backdrop, and the page is then reported as empty.
  const auto [backdrop, figures] =
      SplitOnce(source.text, ':').value_or(std::pair{text::Trim(source.text), ""});
  Staging staging{source.line, backdrop};
  if (!art.HasBackdrop(backdrop)) faults.Add(source.line, "there is no backdrop '{}'", backdrop);
  for (const std::string& entry : text::Split(figures, ',')) {
    const std::vector<std::string> words = WordsOf(entry);
    if (words.empty()) continue;
    // The place starts off the page, so the check after the words catches a figure that was given
    // none as well as one put outside.
    Figure figure{.name = words[0], .place = {-1, -1}};
    const bool of_cast = art.Member(figure.name) != nullptr;
    if (!of_cast && !art.Picture(figure.name))
      faults.Add(source.line, "there is no picture '{}'", figure.name);
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (!Direct(figure, words[i], art))
        faults.Add(source.line, "'{}' means nothing for {}", words[i], figure.name);
    }
    if (!Rect::Between({}, kDesignSize).Contains(figure.place))
      faults.Add(source.line, "{} has no place on the page", figure.name);
    // The cast are drawn facing right. They look where they go, or else into the page.
    const bool looks_left =
        figure.from ? figure.from->x > figure.place.x : figure.place.x > kDesignSize.x / 2;
    // Toggled, not set, so that "flip" turns a figure away from its usual side: on the right half,
    // one that is standing looks left, and with "flip" it looks right.
    if (of_cast && looks_left) figure.mirrored = !figure.mirrored;
    staging.figures.push_back(std::move(figure));
  }
  if (staging.figures.empty()) faults.Add(source.line, "the page is empty");
  return staging;
}

}  // namespace lyrabee::authoring
