#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/story/art.h"
#include "authoring/story/staging.h"
#include "platform/image.h"

namespace lyrabee::authoring {

/// A page of a story set up with its art, to be drawn still or at a moment of the video.
class Stage {
 public:
  struct Moment {
    double time = 0;       ///< seconds since the page began
    double last_line = 0;  ///< when its last line begins
    std::string talking;   ///< the figure whose mouth is open
  };

  Stage(const Staging& staging, const Art& art);

  /// The page as the book shows it.
  platform::Image Still(int width, int height) const;

  /// What lies behind the figures, which never moves.
  platform::Image Scenery(int width, int height) const;
  /// The figures and what stands before them; without a moment, at rest.
  void DrawAction(platform::DrawList& list, const std::optional<Moment>& moment) const;

 private:
  struct Player {
    Figure figure;
    std::optional<Puppet> puppet;
    Art::CastMember member{};
    Art::Prop prop;
    Art::Prop carried;
    Art::Prop worn;
  };

  platform::DrawList SceneryList() const;
  static void DrawPuppet(platform::DrawList& list, const Player& player, const Affine& place,
                         const Puppet::Moment& moment);
  static void DrawProp(platform::DrawList& list, const Player& player, const Affine& place);

  std::vector<platform::VectorImage> behind_;
  platform::VectorImage before_;
  std::vector<Player> players_;
};

/// A square picture of a word or a character: head and shoulders for a member of the cast.
platform::Image Portrait(const std::string& name, const Art& art);

}  // namespace lyrabee::authoring
