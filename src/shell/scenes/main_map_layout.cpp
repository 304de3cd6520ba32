/*
 * Builds the home screen from scenery, three step buttons, a row of five doors and some smaller
 * buttons, then attaches the panel that runs it. The widgets come first because the panel's
 * `Setup` takes references to them; the click actions come after it because they need the panel's
 * address. The tutorial is handed over as a template whose topics point at the same widgets.
 */
#include "core/net/version_manager.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/scenes/guest_locks.h"
#include "shell/scenes/main_map.h"
#include "shell/scenes/map_scenery.h"
#include "shell/widgets/motion_widgets.h"
#include "shell/widgets/tooltip.h"

namespace lyrabee::Container {
namespace {

using Map = Container_Panel_Main_Map;

void AddSky(Node& screen) {
  screen.Add<Picture>("Sky", "shell/scenes/main-sky");
  auto clouds = screen.Add("Clouds").With<GyroscopeMoveObject>({.radius = 24});
  clouds.Add<Picture>("Cloud", "shell/kit/cloud-1").At(-340, 410).Scaled(0.7).With<MoveCloude>({true});
  clouds.Add<Picture>("Cloud", "shell/kit/cloud-2").At(380, 430).Scaled(0.8).With<MoveCloude>();
  AddTwinkles(screen, {1800, 320}).At(0, 340);
  // The bridges span the gaps between the islands: the places -630 and 5 in `AddWorld` have their
  // middle near -312, and this bridge sits at -308. Moving an island means moving its bridge too.
  screen.Add<Picture>("Bridge", "shell/scenes/bridge").At(-308, 5).Scaled(0.74).Rotated(12);
  screen.Add<Picture>("Bridge", "shell/scenes/bridge").At(316, 8).Scaled(0.74).Rotated(-12);
}

Placed<Button> AddWorld(Node& screen, int step) {
  // Steps count from 1, so step 2 takes index 1 and stands at {5, 65}. `at` throws for a step
  // outside the table.
  constexpr std::array<Vec2, GLOBAL::MAX_STEP_COUNT> kPlaces{{{-630, 0}, {5, 65}, {635, 0}}};
  const std::string number = std::to_string(step);
  auto world = kit::BareButton(screen, "Step" + number, {560, 600}).At(kPlaces.at(step - 1));
  Node& face = kit::FaceOf(world);
  face.Add<Picture>("Island", "shell/scenes/world-" + number);
  AddStepRibbon(face, step).At(0, -200).Scaled(0.66);
  if (step == 1) kit::Panda(face, "Panda", "Greet").At(-145, -85).Scaled(0.39);
  if (step == 2) AddSnow(face, 420, 5).At(0, 270);
  if (step == 3) AddTwinkles(face, {440, 300}).At(0, 150);
  return world;
}

/// It answers a tap with a buzz.
void AddBee(Node& screen) {
  auto flight = screen.Add("Bee").At(-800, 270).Sized(140, 140).With<MoveCloude>({true});
  // The sway is on the child, so it adds to the movement of the parent, and the bubble beside it
  // does not bob along.
  flight.Add<Puppet>("Body", "shell/kit/bee").Scaled(0.35).With<Sway>({.offset = {0, 16}, .seconds = 1.7});
  auto bubble = flight.Add("Bubble").At(40, 20).Hidden();
  kit::Line(kit::Plate(bubble, "Plate", 200).At(110, 20), "Words", "map_bee"_key, kit::BodyText(40), 160)
      .At(0, 3);
  flight.Attach<UIPressAndShow>({.ShowObject = bubble});
}

Placed<Button> AddDoor(Node& menu, std::string name, kit::Sign sign, TextKey caption) {
  constexpr float kPitch = 190;
  // The place follows from how many doors the menu holds already: the first gets -2 * 190 = -380,
  // the third 0 and the fifth 380. So the order of the calls is the order on the screen, the row
  // is centred for five doors, and anything else added to the menu before them would shift them.
  const float x = kPitch * static_cast<float>(menu.ChildCount() - 2);
  auto door = kit::RoundButton(menu, std::move(name), sign).At(x, 0).Scaled(0.94);
  kit::Line(kit::Plate(door, "Plate", 220).At(0, -112).Scaled(0.82), "Caption", caption, kit::BodyText(44),
            184)
      .At(0, 3);
  return door;
}

/// A page whose address is not set is not offered.
void AddLinks(Node& screen, Map& map) {
  struct Link {
    const char* name;
    const char* glyph;
    const std::string& address;
    void (Map::*open)();
  };
  const ServerAddresses& pages = VersionManager::Instance().Addresses;
  constexpr float kScale = 0.7;
  constexpr float kTouchMargin = 20;  // Makes the shrunken button a whole target of 140 again.
  Vec2 place{-860, -450};
  for (const Link& link : {Link{"HowTo", "question-fill", pages.how_to_video_url, &Map::OnClick_Tutorial},
                           Link{"Channel", "video-fill", pages.video_channel_url, &Map::OnClick_Youtube},
                           Link{"Community", "group-fill", pages.community_url, &Map::OnClick_NaverCafe}}) {
    // Skipped before the place moves on, so the row has no gap: without a channel the community
    // button stands at -720 instead of -580.
    if (link.address.empty()) continue;
    auto button = kit::RoundButton(screen, link.name, {link.glyph, kit::kSky}, {&map, link.open})
                      .At(place)
                      .Scaled(kScale);
    button->touch.margin = kTouchMargin;
    place.x += 140;
  }
}

}  // namespace

void BuildMainMap(Node& screen) {
  AddSky(screen);
  // Braces evaluate from left to right, so index 0 is step 1. The click actions below rely on
  // that.
  const std::array worlds{AddWorld(screen, 1), AddWorld(screen, 2), AddWorld(screen, 3)};
  AddBee(screen);

  auto tray = kit::Tray(screen, "Name", 340).At(-690, 438);
  auto nickname = kit::PlainLine(tray, "Nickname", kit::BodyText(54), 210).At(36, 6);
  auto ring = screen.Add<Picture>("Portrait", "shell/scenes/portrait-ring").At(-845, 436).Scaled(0.9);
  auto face = ring.Add<Container_Character_Face>("Face").At(0, 4);

  auto menu = screen.Add("Menu").At(5, -378);
  auto stories = AddDoor(menu, "Stories", {"book-6-fill", kit::kTeal}, "map_stories"_key);
  auto songs = AddDoor(menu, "Songs", {"music-2-fill", kit::kCoral}, "map_songs"_key);
  auto scores = AddDoor(menu, "Scores", {"star-fill", kit::kHoney}, "map_scores"_key);
  auto ranking = AddDoor(menu, "Ranking", {"trophy-fill", kit::kGrape}, "map_ranking"_key);
  auto stamps = AddDoor(menu, "Stamps", {"calendar-month-fill", kit::kLeaf}, "map_stamps"_key);
  auto post = kit::RoundButton(screen, "Post", {"mail-fill", kit::kHoney}).At(684, 440).Scaled(0.9);
  // Hidden until `OnRefreshed` has the account's fresh data to decide by.
  auto dot =
      post.Add<Picture>("Dot", "shell/kit/dot").At(56, 58).Hidden().With<Sway>({.grow = 0.2, .seconds = 1.2});
  auto settings = kit::RoundButton(screen, "Settings", kit::kSettings).At(852, 440).Scaled(0.9);

  const std::vector<TutorialTopic> topics{
      {{worlds[0], worlds[1], worlds[2]}, "tutorial_steps"_key, "tutorial-steps"},
      {{songs, stories}, "tutorial_keepsakes"_key, "tutorial-keepsakes"},
      {{stamps, scores, ranking}, "tutorial_rewards"_key, "tutorial-rewards"},
      {{post, settings}, "tutorial_grown_ups"_key, "tutorial-grown-ups"}};
  // The template keeps its own copy of the topics, since it runs after this function has returned.
  // `RankEntry` is a bare node, made here because `Init` needs something in `Obj_Rank` to hide.
  auto& map = screen.Attach<Map>({.CharacterFace = face,
                                  .txtNickname = nickname,
                                  .Obj_NotiDot = dot,
                                  .Obj_Rank = screen.Add("RankEntry"),
                                  .Prefab_Tutorial = [topics](Node& node) { BuildTutorial(node, topics); }});

  // `step++` is evaluated as each action is made, so the three islands are bound to 1, 2 and 3.
  for (int step = 1; const Placed<Button>& world : worlds)
    world->SetOnClick({&map, &Map::OnClick_StepMap, step++});
  stories->SetOnClick({&map, &Map::OnClick_StoryBook});
  songs->SetOnClick({&map, &Map::OnClick_SongFolios});
  scores->SetOnClick({&map, &Map::OnClick_ScoreBord});
  ranking->SetOnClick({&map, &Map::OnClick_Rank});
  stamps->SetOnClick({&map, &Map::OnClick_Attend});
  post->SetOnClick({&map, &Map::OnClick_Post});
  settings->SetOnClick({&map, &Map::OnClick_Setting});
  AddLinks(screen, map);

  ranking.Attach<Container_Guest_Lock>();
  post.Attach<Container_Guest_Lock>();
  dot.Attach<Container_Guest_Hide>();  // A guest could never make it go away.
}

}  // namespace lyrabee::Container
