/*
 * Builds dancers from a table of art and costume colours. `DancerTemplate` checks the avatar at
 * once but returns a function that does the building later, when a node is spawned from it;
 * `AddDancer` does both in one go.
 */
#include "song/dancer/dancer_puppet.h"

#include <array>

#include "shell/kit/palette.h"
#include "song/song_scenery.h"

namespace lyrabee {
namespace {

using namespace kit;

struct Dancer {
  const char* art;
  bool wears_skirts;
  /// Of the costumes, by `SongType`: each shows against this dancer's hair or fur.
  std::array<Tone, Container::kAllSongTypes.size()> tones;
};

/// By `SongAvatarType`.
constexpr std::array<Dancer, 4> kDancers = {{
    {"song/dancers/panda", false, {kTeal, kSky, kSky, kGrape, kLeaf, kSky, kCoral, kLeaf}},
    {"song/dancers/girl", true, {kGrape, kCoral, kHoney, kCoral, kHoney, kGrape, kSky, kCoral}},
    {"song/dancers/boy", false, {kSky, kHoney, kLeaf, kSky, kCoral, kTeal, kCoral, kSky}},
    {"song/dancers/panda-girl", true, {kGrape, kGrape, kTeal, kCoral, kTeal, kSky, kGrape, kHoney}},
}};

}  // namespace

std::string DanceState(SongDanceType dance) {
  // The enum's value is the number in the name, so `Dance_3` gives "Dance_3".
  return dance == SongDanceType::Idle ? "AniClip_Idle" : "Dance_" + std::to_string(static_cast<int>(dance));
}

Template DancerTemplate(SongAvatarType avatar, Container::SongType genre) {
  const auto who = static_cast<std::size_t>(avatar);
  // The avatar `End` has the value 4, the table's size, and so is turned away here.
  if (who >= kDancers.size()) return {};
  return [who, genre](Node& node) {
    auto& puppet = node.Attach<Puppet>(
        {.art = kDancers[who].art, .clips = "song/dancers/dances", .state = DanceState(SongDanceType::Idle)});
    // Must come before the costume: the tone is looked up by genre, and `at` throws for one beyond
    // the array.
    if (genre == Container::SongType::End) return;
    puppet.Wear("song/dancers/costume-" + GenreArtName(genre),
                Retone(kLeaf, kDancers[who].tones.at(static_cast<std::size_t>(genre))));
    puppet.SetPartShown("skirt", kDancers[who].wears_skirts);
  };
}

Placed<Puppet> AddDancer(Node& parent, std::string name, SongAvatarType avatar, Container::SongType genre) {
  return *parent.Spawn(std::move(name), DancerTemplate(avatar, genre))->Get<Puppet>();
}

}  // namespace lyrabee
