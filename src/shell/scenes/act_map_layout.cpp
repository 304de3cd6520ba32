/*
 * Builds the screen of the activity map and connects it to `Container_Act_Map`. The helpers create
 * the scenery, the activity buttons, the band and the face marker, and collect in a `Setup` what
 * the map needs later. Once that is complete the map is attached, and only then are the click
 * handlers bound, since they point at it. Texts, locks and the look of the step stay unset until
 * the map's `Show`.
 */
#include "engine/widgets/scroll_view.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/scenes/act_map.h"
#include "shell/scenes/map_scenery.h"

namespace lyrabee::Container {
namespace {

using Map = Container_Act_Map;

// One activity on the path: the name of its button node, the ending of its picture's path, its
// caption and its place.
struct Stop {
  const char* name;
  const char* art;
  TextKey caption;
  // The point that stand and button share. With a y of -150 the stand goes to -155 and the button
  // to -55, so moving a stop moves both.
  Vec2 place;
};

// The position in this list becomes the activity's number, as the map numbers its buttons in the
// order in which they are built: "Story", the third entry, is activity 2. Reordering the entries
// would start other activities than the captions promise.
constexpr std::array<Stop, GLOBAL::MAX_LESSON_ACT_COUNT> kStops{{
    {"Sound", "sound", "map_act_sound"_key, {-710, -150}},
    {"Word", "word", "map_act_word"_key, {-440, -20}},
    {"Story", "story", "map_act_story"_key, {-180, -260}},
    {"Game", "game", "map_act_game"_key, {60, 0}},
    {"Book", "book", "map_act_book"_key, {310, -260}},
    {"Song", "song", "map_act_song"_key, {550, -20}},
    {"Performance", "performance", "map_act_performance"_key, {790, -210}},
}};

/// The part of the screen that differs from step to step.
class World : public Component {
 public:
  void ShowStep(int step) {
    // Moving between lessons of one step keeps the scenery; only another step rebuilds it.
    if (std::exchange(step_, step) == step) return;
    // One tone for each step from 1 to 3: step 2 reads index 1, `kSky`. Because of `at`, any other
    // step throws.
    constexpr std::array kStandTones{kit::kWood, kit::kSky, kit::kTeal};
    const std::string number = std::to_string(step);
    Node& world = GetNode();
    // Everything below is added anew, so without this the pictures of the earlier step would stay
    // underneath.
    world.DestroyChildren();
    world.Add<Picture>("Ground", "shell/scenes/activity-map-" + number);
    for (const Stop& stop : kStops) {
      world
          .Add<Picture>("Stand",
                        kit::Toned("shell/scenes/activity-stand", kStandTones.at(step - 1), kit::kWood))
          .At(stop.place + Vec2{0, -5});
    }
    AddWeather(world, step);
    auto board = world.Add<Picture>("Board", "shell/scenes/step-board-" + number).At(0, 400);
    kit::Line(board, "Step", StepTitle(step), kit::BodyText(40, kit::kTeal.deep), 220).At(-170, 40);
  }

 private:
  // Steps start at 1, so 0 makes the first `ShowStep` build the scenery.
  int step_ = 0;
};

// Makes the button but leaves its step, lesson and number open; the map hands them over through
// `Init` each time it shows.
Container_Act_Button& AddActivity(Node& activities, const Stop& stop) {
  auto button = kit::PictureButton(activities, stop.name, std::string("shell/scenes/activity-") + stop.art)
                    .At(stop.place + Vec2{0, 95})
                    .Scaled(0.92);
  Node& face = kit::FaceOf(button);
  kit::Line(kit::Plate(button, "Plate", 206).At(0, -168), "Caption", stop.caption, kit::BodyText(42), 170)
      .At(0, 3);
  Picture& icon = kit::PictureOn(face);
  // Only the icon is handed over for tinting, so the plate and the marks keep their colours when
  // the button is locked or pressed. The two marks can share one position because `Init` never
  // shows both.
  auto& activity = button.Attach<Container_Act_Button>(
      {.icon = icon,
       .locked_tint = kit::kStone.base,
       .objClear = face.Add<Picture>("Done", "shell/kit/mark-done").At(76, 70),
       .objLock = face.Add<Picture>("Lock", "shell/kit/mark-locked").At(76, 70),
       .beacon = button.Attach<Beacon>(Vec2{-120, 104}, icon.GetNode())});
  button->SetOnClick({&activity, &Container_Act_Button::OnStartActivity});
  // Press and release call the same method, with the bound value telling them apart.
  button->touch.on_press = {&activity, &Container_Act_Button::SetPressed, true};
  button->touch.on_release = {&activity, &Container_Act_Button::SetPressed, false};
  return activity;
}

/// The genres' characters stand in a pager, though only the song's own is ever shown.
CenterOnChild& AddBand(Node& screen, Map::Setup& ui) {
  screen.Add<Picture>("Stage", "shell/scenes/band-stage").At(65, -475).Scaled(0.85);
  auto view =
      screen.Add<ScrollView>("Band", {.horizontal = true, .clip = false}).At(65, -320).Sized(220, 300);
  auto band = view->Content().Add<CenterOnChild>("Members");
  // `arCharacters` is indexed by `SongType`, so `GenreCharacters` has to list the pictures in that
  // order. All start hidden, until `InitSong` shows the one for the song's main genre.
  for (const std::string& art : GenreCharacters()) {
    const Puppet::Setup member{art, "shell/scenes/genre", "Still"};
    ui.arCharacters.push_back(band.Add<Puppet>("Member", member).At(0, -150).Scaled(0.47).Hidden());
  }
  return band;
}

Placed<Button> AddStopButton(Node& screen) {
  auto stop = kit::RoundButton(screen, "Stop", kit::kStop);
  // They rise for as long as the button shows, which is while the song plays.
  stop.Add<Particles>("Notes", {.arts = {"shell/kit/particle-note"},
                                .tints = {kWhite, kit::kHoney.light, kit::kCoral.light},
                                .rate = 1.6,
                                .seconds = {1.4, 1.8},
                                .speed = {70, 110},
                                .degrees = {110, 170},
                                .scale = {0.6, 0.85},
                                .spin = {-30, 30}})
      .At(-90, 20);
  return stop;
}

// The marker starts hidden, and `PlaceFace` later moves it under the button of the last activity
// with its local position kept. The pin's offset of (22, 170) is thus measured from whichever
// button carries it. The sway belongs to the pin, which leaves the marker itself still.
void AddFaceMarker(Node& screen, Map::Setup& ui) {
  auto marker = screen.Add("Marker").Hidden();
  auto pin = marker.Add<Picture>("Pin", "shell/scenes/face-pin")
                 .At(22, 170)
                 .Scaled(0.82)
                 .With<Sway>({.offset = {2, 7}, .seconds = 1.6});
  ui.ObjFace = marker;
  ui.face = pin.Add<Container_Character_Face>("Face", 112.0F).At(0, 20);
}

}  // namespace

void BuildActMap(Node& screen) {
  Map::Setup ui;
  // Binds the method to the new component; the world stays empty until the map calls this with a
  // step.
  ui.show_step = {screen.Add<World>("World"), &World::ShowStep};
  kit::Line(screen, "Lesson", "map_lesson"_key, kit::BodyText(46, kit::kInk, TextAlign::kRight), 160)
      .At(-212, 380);
  ui.txtLesosn =
      kit::Line(screen, "Number", {}, kit::BodyText(56, kit::kInk, TextAlign::kLeft), 70).At(-85, 380);
  ui.txtTitle =
      kit::Text(screen, "Title", {}, kit::LearningText(50, kit::kFocus)).Sized(310, 116).At(128, 398);
  auto before = kit::RoundButton(screen, "Earlier", {"left-fill", kit::kHoney}).At(-455, 400).Scaled(0.85);
  auto next = kit::RoundButton(screen, "Later", {"right-fill", kit::kHoney}).At(455, 400).Scaled(0.85);

  // The pager is kept because its callback can only be bound at the end, when the map exists.
  CenterOnChild& band = AddBand(screen, ui);
  auto music = screen.Add("Music").At(-200, -450).Scaled(0.88);
  // Play and stop get no position of their own and so share one place. `ShowMusicOn` shows one of
  // them at a time.
  auto play = kit::RoundButton(music, "Play", {"music-2-fill", kit::kLeaf});
  auto stop = AddStopButton(music);

  const MapControls controls = AddMapControls(screen);
  auto activities = screen.Add("Activities");
  std::vector<Ref<Node>> buttons;
  for (const Stop& place : kStops) {
    // Fills both lists in the same order: the map gets the component, the tutorial its node.
    buttons.emplace_back(ui.arActBtns.emplace_back(AddActivity(activities, place))->GetNode());
  }
  AddFaceMarker(screen, ui);

  // The first topic points at the first button alone, the second at the remaining ones. The band
  // is looked up by name, so `AddBand` must have run and the name must match.
  const std::vector<TutorialTopic> topics{
      {{buttons[0]}, "tutorial_first_activity"_key, "tutorial-first-activity"},
      {{buttons.begin() + 1, buttons.end()}, "tutorial_activities"_key, "tutorial-activities"},
      {{music, screen.Find("Band")}, "tutorial_song"_key, "tutorial-song"}};
  // Copies the topics, because the tutorial is built from the template after this function has
  // returned and its locals are gone.
  ui.Panel_Tutorial = [topics](Node& node) { BuildTutorial(node, topics); };
  ui.objPlay = play;
  ui.objStop = stop;
  ui.objBeforeLesson = before;
  ui.objNextLesson = next;
  ui.txtScore = controls.points;
  ui.ToolTip = controls.tooltip;
  // `ui` is moved from here, so each of its fields must be set above this line.
  auto& map = screen.Attach<Map>(std::move(ui));

  band.on_center = {&map, &Map::OnCenterType};
  play->SetOnClick({&map, &Map::PlayBGM});
  stop->SetOnClick({&map, &Map::StopBGM});
  before->SetOnClick({&map, &Map::OnClick_Before});
  next->SetOnClick({&map, &Map::OnClick_Next});
  controls.Bind(screen, {&map, &Map::OnClickCloese}, {&map, &Map::OnClick_ScoreBord});
}

}  // namespace lyrabee::Container
