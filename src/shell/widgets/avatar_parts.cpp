/*
 * Turns an avatar's type and ids into the names of its drawings, and its face into the colour
 * swaps for its body. Ids pass through Variant first, so names and table lookups stay within the
 * variants that exist.
 */
#include "shell/widgets/avatar_parts.h"

#include <array>

namespace lyrabee::Container {
namespace {

struct Skin {
  std::uint32_t base;
  std::uint32_t shade;
};

/// By face. The bodies are drawn in the first.
constexpr std::array<Skin, kAvatarVariants> kSkins{{{0xF8BF94, 0xE59A76},
                                                    {0xEDB678, 0xD2935A},
                                                    {0xCE8E5A, 0xAE6C40},
                                                    {0xA0643C, 0x7E4828},
                                                    {0x78482E, 0x5A321E}}};

// Ids 0 to 4 stay as they are; -1 or 5 becomes 0.
int Variant(int id) { return id >= 0 && id < kAvatarVariants ? id : 0; }

}  // namespace

std::string AvatarPartArt(int character_type, AvatarPart part, int id) {
  // Indexed by AvatarPart, so the order must match the enum. A panda's face with id 7 gives
  // "signin/avatar/panda-face-0".
  constexpr std::array kPartNames{"-head-", "-face-", "-body-"};
  const std::string kind = character_type == ProfileInfo::kPandaCharacter ? "panda" : "child";
  return "signin/avatar/" + kind + kPartNames.at(static_cast<int>(part)) + std::to_string(Variant(id));
}

ColorSwaps AvatarSkin(const ProfileInfo& profile) {
  // No swaps: the panda keeps the colours it is drawn in.
  if (profile.CharacterType == ProfileInfo::kPandaCharacter) return {};
  const Skin& skin = kSkins.at(Variant(profile.Face_ID));
  return {{Color::Hex(kSkins[0].base), Color::Hex(skin.base)},
          {Color::Hex(kSkins[0].shade), Color::Hex(skin.shade)}};
}

}  // namespace lyrabee::Container
