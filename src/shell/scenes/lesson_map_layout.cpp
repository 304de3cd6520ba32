/*
 * Builds the lesson map's screen: the roads, two arrows, the shared controls and the tutorial. A
 * road is made when its step is first opened, as a scroll view whose content holds three ground
 * pictures, a layer of halos and a layer of lesson buttons placed from the tables below. The
 * arrows look for the road under the common "Roads" node, so they need not know the step. Other
 * code here counts on the order of the content's children.
 */
#include <span>

#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/scenes/lesson_map.h"
#include "shell/scenes/map_scenery.h"

namespace lyrabee::Container {
namespace {

// Where the lessons stand on the painted roads, from the road's left end.
constexpr std::array<Vec2, GLOBAL::LessonCount(1)> kShortRoad{
    {{170, -120},  {369, -283},  {610, -247},  {799, -73},   {1022, 45},   {1243, -75},  {1433, -249},
     {1674, -281}, {1873, -117}, {2078, 35},   {2314, -32},  {2503, -209}, {2733, -302}, {2946, -163},
     {3140, 7},    {3382, 6},    {3575, -164}, {3789, -302}, {4019, -207}, {4207, -31},  {4444, 34},
     {4649, -119}, {4847, -282}, {5088, -248}, {5278, -74},  {5500, 45}}};
// Used for every step but the first. The lesson count fixes the size, so a place too many does not
// compile, while a missing one would be filled in with a default value without an error.
constexpr std::array<Vec2, GLOBAL::LessonCount(2)> kLongRoad{
    {{170, -120},  {320, -254},  {510, -298},  {677, -191},  {823, -51},  {998, 44},  {1182, -22},
     {1330, -159}, {1488, -282}, {1682, -277}, {1838, -152}, {1987, -16}, {2173, 42}, {2345, -59},
     {2491, -198}, {2661, -301}, {2849, -247}, {2998, -112}, {3154, 15},  {3346, 25}, {3506, -97},
     {3653, -234}, {3837, -304}, {4012, -213}, {4158, -74},  {4325, 37},  {4515, -3}, {4666, -136},
     {4819, -266}, {5011, -291}, {5174, -175}, {5320, -37},  {5500, 45}}};

/// Keeps a drag or a fling from pulling the painting's end into the screen.
class StopsAtEnds : public Component {
 public:
  // `length` is the whole painting's, and must be at least one screen width, or the lower bound of
  // the clamp would exceed the upper.
  explicit StopsAtEnds(float length) : length_(length) {}

 protected:
  void OnLateUpdate() override {
    const float edge = kDesignSize.x / 2;
    // At -edge the painting's left end meets the left side of the screen, and at edge - length its
    // right end meets the right side. With a width of 1920 and a length of 5760, x stays between
    // -4800 and -960.
    GetNode().SetX(std::clamp(GetNode().X(), edge - length_, -edge));
  }

 private:
  float length_;
};

void AddPainting(Node& road, int step) {
  float left = 0;
  // The pieces hang by their left edge, each one screen width after the last, and the sum is the
  // length that StopsAtEnds needs. They must be the first children of the content, since RoadArrow
  // takes children 0 and 2 for the two ends.
  for (const char* piece : {"-a", "-b", "-c"}) {
    road.Add<Picture>("Ground", "shell/scenes/lesson-map-" + std::to_string(step) + piece)
        .Pivoted(0, 0.5)
        .At(left, 0);
    left += kDesignSize.x;
  }
  road.Attach<StopsAtEnds>(left);
}

Container_Lesson_Item& AddLesson(Node& halos, Node& lessons, Vec2 place) {
  // Counts the buttons that are already there, so the first is "Lesson1".
  const std::string name = "Lesson" + std::to_string(lessons.ChildCount() + 1);
  // The halo sits in a layer apart from its button and stays hidden until Init finds that this
  // lesson was studied last.
  auto halo = halos.Add<Picture>(name + "Halo", "shell/scenes/halo").At(place + Vec2{0, 4}).Hidden();
  halo.With<Spin>({.degrees_per_second = -20});
  auto button = kit::PictureButton(lessons, name, "shell/scenes/lesson-new").At(place).Sized(170, 180);
  Node& face = kit::FaceOf(button);
  auto letters = kit::Text(face, "Letters", {}, kit::LearningText(84, kWhite)).Sized(124, 130).At(0, 10);
  // The faces are listed in the order of LessonItem_State: begun, new, locked, complete.
  auto& item = button.Attach<Container_Lesson_Item>(
      {.face = kit::PictureOn(face),
       .faces = {"shell/scenes/lesson-begun", "shell/scenes/lesson-new", "shell/scenes/lesson-locked",
                 "shell/scenes/lesson-complete"},
       .txtNum = letters,
       .objStudingEffect = halo,
       .beacon = button.Attach<Beacon>(Vec2{-50, 130})});
  button->SetOnClick({&item, &Container_Lesson_Item::OnClick_Lesson});
  return item;
}

Container_Lesson_Group& AddRoad(Node& roads, int step) {
  auto group = roads.Add("Step" + std::to_string(step)).Hidden();
  auto road = group.Add<ScrollView>("Road", {.horizontal = true, .clip = false}).Sized(kDesignSize);
  AddPainting(road->Content(), step);
  // Halos get their own layer, added ahead of the buttons, so that a halo does not lie over a
  // neighbouring lesson.
  auto halos = road->Content().Add("Halos");
  auto lessons = road->Content().Add("Lessons");
  std::vector<Ref<Container_Lesson_Item>> items;
  // Arrays of different lengths have no common type, so the span on one side lets the conditional
  // choose between them. The items are collected in table order, which is what numbers the
  // lessons.
  for (const Vec2 place : step == 1 ? std::span<const Vec2>(kShortRoad) : kLongRoad) {
    items.emplace_back(AddLesson(halos, lessons, place));
  }
  AddWeather(group, step);
  AddStepRibbon(group, step).At(0, 440).Scaled(0.8);
  return group.Attach<Container_Lesson_Group>({.road = road, .items = std::move(items)});
}

/// An arrow that moves the road on by most of a screen, for those who do not think of dragging it.
class RoadArrow : public Component {
 public:
  // `direction` is -1 for the left arrow and 1 for the right. It chooses the sign, the side of the
  // screen and the way the road moves.
  RoadArrow(Node& roads, float direction) : roads_(roads), direction_(direction) {}

 protected:
  void OnAttach() override {
    const kit::Sign sign{direction_ < 0 ? "left-fill" : "right-fill", kit::kHoney};
    button_ =
        kit::RoundButton(GetNode(), direction_ < 0 ? "Earlier" : "Later", sign, {this, &RoadArrow::Move})
            .At(direction_ * 860, -450)
            .Scaled(0.8);
  }

  // Checked on every late update, because a drag or a scroll can bring the road to its end without
  // this arrow being used.
  void OnLateUpdate() override {
    const ScrollView* road = Road();
    if (!road) return;
    // Takes the first or the last ground piece. When its centre is within 60 units of the screen's
    // middle, that end has been reached and the arrow disappears.
    const Node& end = road->Content().Child(direction_ < 0 ? 0 : 2);
    button_->SetActive(std::abs(end.WorldRect().Centre().x) > kNearEnd);
  }

 private:
  static constexpr float kNearEnd = 60;
  static constexpr float kStride = 1400;

  ScrollView* Road() const { return roads_->GetInChildren<ScrollView>(); }

  void Move() const {
    ScrollView& road = *Road();
    // ScrollTo wants a node, so a short-lived one marks the target. Its world position is set,
    // which measures the 1400 units from the middle of the screen and not from the start of the
    // road. Near an end, StopsAtEnds cuts the stride short. The mark is added behind the other
    // children, so the ground pieces keep their indices.
    Node& mark = road.Content().Add("Mark");
    mark.SetWorldPosition({direction_ * kStride, 0});
    road.ScrollTo(mark, true);
    mark.Destroy();
  }

  Ref<Node> roads_;
  Ref<Node> button_;
  float direction_;
};

}  // namespace

void BuildLessonMap(Node& screen) {
  const Ref<Node> roads = screen.Add("Roads");
  for (const float direction : {-1.0F, 1.0F}) screen.Add<RoadArrow>("Arrow", *roads, direction);
  const MapControls controls = AddMapControls(screen);

  // Holds its own copy of the controls, because the map calls it long after this function has
  // returned.
  const auto tutorial = [controls](const Container_Lesson_Group& group) -> Template {
    // One opening text per step, so a further step needs an entry here, or `at` throws.
    constexpr std::array kOpenings{"tutorial_lesson_1"_key, "tutorial_lesson_2"_key, "tutorial_lesson_3"_key};
    const std::vector<TutorialTopic> topics{{{group.FocusItem()},
                                             kOpenings.at(group.StepNum - 1),
                                             "tutorial-lesson-" + std::to_string(group.StepNum)},
                                            {{controls.scores}, "tutorial_points"_key, "tutorial-points"},
                                            {{controls.back}, "tutorial_back"_key, "tutorial-back"}};
    // The topics are copied into the builder, since the local list is gone by the time it runs.
    return [topics](Node& node) { BuildTutorial(node, topics); };
  };
  auto& map = screen.Attach<Container_Lesson_Map>(
      {.build_group = [roads](int step) -> Container_Lesson_Group& { return AddRoad(*roads, step); },
       .acBGM = Sound("shell/scenes/music-lessons"),
       .txtScore = controls.points,
       .Prefab_Tutorial = tutorial,
       .Tooltip = controls.tooltip});
  // Comes last because the buttons call the map, and the map could not be made before the controls
  // gave it their label and tooltip.
  controls.Bind(screen, {&map, &Container_Lesson_Map::OnBackButton},
                {&map, &Container_Lesson_Map::OnClick_ScoreBord});
}

}  // namespace lyrabee::Container
