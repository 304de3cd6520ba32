/*
 * Builds the scenes around the main one as trees of nodes, and attaches to most of them a
 * component that runs the scene. Such a component is attached after the nodes it is given, and
 * before the buttons whose actions point at it. The first, init and start scenes share one title,
 * and the load scene is laid over the empty scene's sky. The onboarding is passed to
 * `Container_Start` as a build function, so it is not built along with the start scene.
 */
#include "shell/scenes/start_scenes.h"

#include "engine/audio_source.h"
#include "engine/sounds.h"
#include "engine/widgets/scroll_view.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/escape_event.h"
#include "shell/overlay/overlay_layout.h"
#include "shell/overlay/popup_frame.h"
#include "shell/scenes/container_load.h"
#include "shell/scenes/container_splash.h"
#include "shell/scenes/container_start.h"

namespace lyrabee::Container {
namespace {

Art SceneArt(const std::string& name) { return "shell/scenes/" + name; }

// Sets up looping music without starting it; the source goes to the scene's component.
AudioSource& AttachMusic(Node& root, const char* name) {
  auto& music = root.Attach<AudioSource>();
  music.clip = Sound(name);
  music.loop = true;
  return music;
}

Placed<Node> AddBee(Node& parent, Vec2 position, float scale, double phase = 0) {
  // The sway sits on the outer node and the scale on the puppet inside it, so a smaller bee still
  // flies the full offset. `phase` keeps two bees from moving in step.
  auto flight = parent.Add("Bee").At(position).With<Sway>({.offset = {26, 14}, .seconds = 3, .phase = phase});
  flight.Add<Puppet>("Puppet", "shell/kit/bee").Scaled(scale);
  return flight;
}

Placed<Node> AddTitle(Node& root) {
  auto title = root.Add("Title");
  title.Add<Picture>("Garden", SceneArt("title"));
  kit::Cloud(title, 1, {-730, 380}, 0.8);
  title.Add<Picture>("Logo", "shell/kit/logo").At(0, 250).Scaled(1.05).With<Sway>(kit::Bob());
  // Each shadow has the same position as the figure added below, so the two must be moved
  // together.
  kit::Shadow(title, 330).At(-200, -440);
  kit::Shadow(title, 280).At(210, -440);
  kit::Panda(title, "Panda", "Greet").At(-200, -440).Scaled(0.78);
  kit::Child(title, "Child", "Celebrate").At(210, -440).Scaled(0.72).Mirrored();
  AddBee(title, {480, 450}, 0.5);
  return title;
}

void AddCaption(Node& parent, TextKey caption, float width, Vec2 position) {
  auto plate = kit::Plate(parent, "Plate", width).At(position);
  // The line is 60 narrower than its plate, which leaves 30 at either side: a plate of 490 gives
  // the words 430.
  kit::Line(plate, "Caption", caption, kit::BodyText(44), width - 60).At(0, 3);
}

/// For the grown-ups: how to sit, and where to move, when the camera is on.
Placed<Node> AddGuide(Node& root) {
  auto guide = root.Add("Guide");
  kit::Ribbon(guide, "Ribbon", "start_guide_title"_key).At(0, 400).Scaled(1.3);
  // The three cards stand at -540, 0 and 540.
  float x = -540;
  for (const auto& [card, caption] : {std::pair{"guide-together", "start_guide_together"_key},
                                      {"guide-camera", "start_guide_camera"_key},
                                      {"guide-room", "start_guide_room"_key}}) {
    guide.Add<Picture>("Card", SceneArt(card)).At(x, 30);
    AddCaption(guide, caption, 490, {x, -260});
    x += 540;
  }
  kit::Child(guide, "Child", "Dance").At(540, -120).Scaled(0.46);
  return guide;
}

// The order of the `page` calls is the order of the pages. Each call returns its page, so that
// figures can be added on top of the picture and caption.
void AddTourPages(Node& strip) {
  const auto page = [&strip](const char* name, TextKey caption) {
    auto added = strip.Add(name).At(kDesignSize.x * static_cast<float>(strip.ChildCount()), 0);
    added.Sized(kDesignSize).Add<Picture>("Picture", SceneArt(name)).At(0, 80);
    AddCaption(added, caption, 1100, {0, -330});
    return added;
  };
  kit::Panda(page("tour-letters", "tour_letters"_key), "Panda", "Point").At(-300, -190).Scaled(0.66);
  kit::Panda(page("tour-games", "tour_games"_key), "Panda", "Run").At(-20, -170).Scaled(0.62);
  kit::Child(page("tour-stories", "tour_stories"_key), "Child", "Happy").At(-330, -190).Scaled(0.62);
  auto songs = page("tour-songs", "tour_songs"_key);
  kit::Panda(songs, "Panda", "Sing").At(-190, -190).Scaled(0.58);
  kit::Child(songs, "Child", "Dance").At(190, -190).Scaled(0.58).Mirrored();
}

void BuildOnboarding(Node& root) {
  constexpr Vec2 kArrow{760, 80};
  constexpr float kDotPitch = 56;

  Node& strip =
      root.Add<ScrollView>("Pages", {.horizontal = true, .clip = false}).Sized(kDesignSize)->Content();
  AddTourPages(strip);

  // Pages are counted as the strip's children, so the strip must hold nothing else. Dots, marker
  // and buttons go on `root` and stay put while the pages scroll.
  const int last = strip.ChildCount() - 1;
  // Centres the row of dots. With four pages `last` is 3, so page 0 stands at 56 * -1.5 = -84 and
  // page 3 at 84. The divisor must stay 2.0: whole-number division would make the middle 1 and
  // push the row to the right.
  const auto dot_place = [last](int page) { return Vec2{kDotPitch * (page - last / 2.0), -430}; };
  for (int i = 0; i <= last; ++i) root.Add<Picture>("Dot", "shell/kit/disc").Sized(28, 28).At(dot_place(i));
  auto marker = root.Add<Picture>("Marker", kit::Toned("shell/kit/knob", kit::kHoney)).Scaled(0.66);

  auto back = kit::RoundButton(root, "Back", {kit::kBack.glyph, kit::kHoney}).At(-kArrow.x, kArrow.y);
  auto next = kit::RoundButton(root, "Next", kit::kNext).At(kArrow).With<Sway>(kit::kPulse);
  // On the last page the way on stands where the arrow stood.
  auto start = kit::RoundButton(root, "Start", kit::kPlay).At(kArrow).Scaled(1.2).With<Sway>(kit::kPulse);
  // The splash keeps this and calls it after the function has returned, so everything is captured
  // by copy; references to these locals would dangle.
  const auto show_page = [=](int page) {
    marker.At(dot_place(page));
    start->SetActive(page == last);
  };
  auto& splash =
      root.Attach<Container_Splash>({strip.Attach<CenterOnChild>(), back, next, {marker, show_page}});

  // Start, Close and the back key share this one action, so a change to it reaches all three.
  const Action<> close{&splash, &Container_Splash::OnClick_ClosePage};
  back->SetOnClick({&splash, &Container_Splash::OnClick_Back});
  next->SetOnClick({&splash, &Container_Splash::OnClick_Next});
  start->SetOnClick(close);
  kit::RoundButton(root, "Close", kit::kClose, close).At(kit::kTopRight).Scaled(0.9);
  OnBackKey(root, close);
}

}  // namespace

// The first two scenes last a frame each. They show the title, so that it is there from the first picture.

void BuildFirstScene(Node& root) {
  AddTitle(root);
  root.Attach<Container_First>();
}

void BuildInitScene(Node& root) {
  AddTitle(root);
  root.Attach<Container_Init>();
}

// The title and the guide are built together and both handed to `Container_Start`. The Next button
// is the guide's child, so it is shown and hidden with the guide.
void BuildStartScene(Node& root) {
  root.Add<Picture>("Meadow", SceneArt("meadow"));
  auto title = AddTitle(root);
  auto guide = AddGuide(root);
  auto& start = root.Attach<Container_Start>({.Obj_Title = title,
                                              .Obj_ARGuide = guide,
                                              .objSplash = BuildOnboarding,
                                              .music = AttachMusic(root, "shell/scenes/music-title")});
  kit::RoundButton(guide, "Next", kit::kNext, {&start, &Container_Start::OnClick_Next})
      .At(kit::kBottomRight)
      .With<Sway>(kit::kPulse);
}

void BuildLoadScene(Node& root) {
  constexpr float kAirspeed = 420;
  BuildEmptyScene(root);
  for (const auto& [place, scale] :
       {std::pair{Vec2{-620, 300}, 0.8F}, {{520, 380}, 0.6F}, {{700, -60}, 1.0F}, {{-480, -260}, 0.7F}}) {
    // Replaces the cloud's own drift with one to the left, so that the panda seems to fly forward.
    // Smaller clouds go slower, as if farther off: a scale of 1 gives -420, and 0.6 gives -252.
    // This relies on `kit::Cloud` putting a `Drift` on its node.
    kit::Cloud(root, place.x < 0 ? 1 : 2, place, scale).GetNode().Get<Drift>()->setup.velocity = {
        -kAirspeed * scale, 0};
  }
  AddBee(root, {-380, 150}, 0.55);
  AddBee(root, {-520, 20}, 0.42, 0.4);
  kit::Panda(root, "Panda", "Fly").At(-30, -150).Scaled(0.7);
  AddBusyRing(root, "Ring").At(0, -300).Scaled(0.6);
  root.Attach<Container_Load>({kit::Text(root, "Status", {}, kit::FaceText(48, kit::kSky)).At(0, -430),
                               AttachMusic(root, "shell/scenes/music-load")});
}

void BuildLoadingScene(Node& root) { BuildCover(root); }

void BuildEmptyScene(Node& root) { root.Add<Picture>("Sky", SceneArt("main-sky")); }

}  // namespace lyrabee::Container
