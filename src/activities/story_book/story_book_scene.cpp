/*
 * Builds the activity's node tree in code: five hidden panels, each a root node with its pictures,
 * texts and buttons and the component that runs it. The Add function of a panel returns that
 * component, and BuildStoryBookScene gathers the five into the controller's table. Components
 * receive their child nodes through a Setup, so the children are made first, the component is
 * attached next, and a button that calls the component gets its action last. Narration and dialog
 * share the title card and the page.
 */
#include "activities/story_book/story_book_scene.h"

#include "activities/story_book/reading.h"
#include "activities/story_book/recorder_layout.h"
#include "activities/story_book/result.h"
#include "activities/story_folio/viewer_layout.h"
#include "activities/story_line.h"
#include "core/content/data_manager.h"
#include "engine/audio_source.h"
#include "engine/sounds.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/overlay/popup_frame.h"
#include "shell/widgets/list_widgets.h"

namespace lyrabee::StoryBook {
namespace {

constexpr float kPortraitPitch = 350;
/// The room for portraits on the open book.
constexpr float kCastWidth = 1120;
constexpr Vec2 kRowSize{1120, 140};

Art BookArt(const std::string& name) { return "activities/story_book/" + name; }

/// Plays whenever its node is shown, and falls silent when that is hidden.
class Prompt : public AudioSource {
 public:
  // The sound is chosen here but starts in OnEnable, so a prompt on a hidden panel stays silent
  // until the panel is shown, and plays again at each later showing.
  Prompt(const char* sound, double delay) : delay_(delay) { clip = Sound(sound); }

 protected:
  void OnEnable() override { Play(delay_); }

 private:
  double delay_;
};

// Shadow and panda hang in one host, so a single position and scale move them together.
void AddPanda(Node& parent, const char* state, Vec2 feet, float scale) {
  auto place = parent.Add("Host").At(feet).Scaled(scale);
  kit::Shadow(place, 420);
  kit::Panda(place, "Panda", state);
}

// The action may be left out and set later, for a component that needs the button before it exists
// itself. Position and scale are defaults that a caller can replace on the returned button.
Placed<Button> AddNextButton(Node& parent, Action<> on_click = {}) {
  return kit::RoundButton(parent, "Next", kit::kNext, std::move(on_click))
      .At(790, -390)
      .Scaled(1.3)
      .With<Sway>(kit::kPulse);
}

/// The reading room with the book standing open in it. Returns the title on the book.
Placed<Label> AddOpenBook(Node& parent, const char* panda_state) {
  parent.Add<Picture>("Room", BookArt("room"));
  parent.Add<Picture>("Book", BookArt("open-book")).At(40, 40);
  AddPanda(parent, panda_state, {-720, -480}, 0.66F);
  return kit::Line(parent, "Title", {}, kit::LearningText(84), 980).At(40, 270);
}

StoryBook_Intro& AddIntro(Node& scene) {
  auto root = scene.Add("Intro").Hidden();
  // The title is read while the scene is being built, so the current lesson's data must be loaded
  // by then.
  AddOpenBook(root, "Point")
      ->SetText(Container::DataManager::Instance().GetCurLessonData()->StoryInfo->Title);
  root.Attach<Prompt>("activities/story_book/intro", 1.0);

  // Listen, speak, earn stars: the three swell in turn.
  auto& steps = root.Attach<Animator>();
  // The three steps start at 0.3, 1.3 and 2.3 seconds and take one second each. The last ends at
  // 3.3, which leaves a short rest before the loop begins again at 3.6.
  Clip& in_turn = steps.Define("InTurn").Lasts(3.6).Loop();
  float x = -350;
  double time = 0.3;
  for (const char* step : {"step-listen", "step-speak", "step-stars"}) {
    // Swells within 0.3 seconds, holds until 0.7 and is back at rest after one second, just as the
    // next step starts.
    in_turn.Key(root.Add<Picture>("Step", BookArt(step)).At(x, -10), Property::kScale,
                {{time, 0.95}, {time + 0.3, 1.1, Ease::kOutBack}, {time + 0.7, 1.1}, {time + 1, 0.95}});
    x += 390;
    time += 1;
  }
  steps.SetDefaultState("InTurn");
  // Halfway between neighbouring steps, which stand at -350, 40 and 430: (-350 + 40) / 2 is -155,
  // and (40 + 430) / 2 is 235.
  for (const float between : {-155, 235}) {
    root.Add<Picture>("Then", kit::GlyphArt("right-fill"))
        .At(between, -10)
        .Sized(80, 80)
        .Tinted(kit::kTeal.base);
  }

  auto& intro = root.Attach<StoryBook_Intro>();
  AddNextButton(root, {&intro, &StoryBook_Intro::OnClick_Next});
  return intro;
}

/// Returns the picture in the frame.
Placed<Picture> AddPortrait(Node& parent) {
  auto frame = parent.Add<Picture>("Frame", BookArt("portrait"));
  return kit::WordPicture(frame, "Character", 250).At(0, 4);
}

/// `check`, if any, is scaled along with the portraits, which shrink to fit a large cast.
StoryBook_Story_Title::Setup AddTitleCard(Node& card, const char* panda_state, Ref<Node> check = {}) {
  auto title = AddOpenBook(card, panda_state);
  auto grid = card.Add<Grid>("Cast", {.cell = {kPortraitPitch, 0}}).At(40, -10);
  // Called after this function has returned, so it holds its own copies of the grid and check
  // handles instead of references to locals.
  const auto add_portrait = [grid, check](int index, const Art& picture) {
    const std::string name = "Character" + std::to_string(index + 1);
    Node& slot = check ? kit::BareButton(grid, name, {300, 310}).GetNode() : grid.Add(name).GetNode();
    AddPortrait(check ? kit::FaceOf(*slot.Get<Button>()) : slot)->SetArt(picture);
    // Three portraits need 1050 of the 1120 and stay at full size; four need 1400, so the grid
    // shrinks to 0.8, and five bring it to 0.64. Each call sets the scale from its own index, so
    // portraits have to be added in ascending order.
    const float scale = std::min(1.0F, kCastWidth / (kPortraitPitch * static_cast<float>(index + 1)));
    grid.GetNode().SetScale(scale);
    // The mark hangs in the check node, so its offset shrinks along with its size and it keeps its
    // place on a smaller portrait.
    if (check) check->SetScale(scale);
  };
  return {.txtTitle = title, .gridCharacter = grid, .add_portrait = {grid, add_portrait}};
}

// The caption's centre is a parameter because a dialog moves it right by 110, which leaves room at
// the left edge for the speaker's portrait.
StoryBook_Reading::Page AddPage(Node& panel, float caption_x) {
  auto page = panel.Add("Page").Hidden();
  return {
      .objPage = page,
      .spPage = page.Add<Picture>("Picture").Sized(kDesignSize),
      .txtScript = AddCaption(page, Rect::Around({caption_x, -440}, {1560, 160}), 68),
      .PopupRecord = AddRecorder(page),
  };
}

StoryBook_Story& AddNarration(Node& scene) {
  auto root = scene.Add("Story").Hidden();
  auto card = root.Add("TitleCard");
  auto& title = card.Attach<StoryBook_Story_Title>(AddTitleCard(card, "Greet"));
  return root.Attach<StoryBook_Story>({.page = AddPage(root, 0), .objTitle = title});
}

StoryBook_Dialog& AddDialog(Node& scene) {
  auto root = scene.Add("Dialog").Hidden();
  auto card = root.Add("Chooser");
  card.Attach<Prompt>("activities/story_book/choose", 0.3);
  // Made before the portraits, as the title card needs it; the greater depth keeps it in front of
  // them all the same.
  auto check = card.Add("Check").AtDepth(1);
  check.Add<Picture>("Mark", "shell/kit/mark-done").At(120, 130).Scaled(1.6);
  auto next = AddNextButton(card).AtDepth(1);
  auto& chooser = card.Attach<StoryBook_Dialog_Title>(
      {.card = AddTitleCard(card, "Think", check), .objCheck = check, .objNext = next});
  // Only now is there a chooser to call: its Setup already needed the button, so the action could
  // not be given when the button was made.
  next->SetOnClick({&chooser, &StoryBook_Dialog_Title::OnClick_Next});

  const StoryBook_Reading::Page page = AddPage(root, 110);
  auto speaker = AddPortrait(page.objPage->Add("Speaker").At(-810, -416).Scaled(0.68));
  return root.Attach<StoryBook_Dialog>({.page = page, .objTitle = chooser, .spTalkChar = speaker});
}

StoryBook_Review& AddReview(Node& scene) {
  auto root = scene.Add("Review").Hidden();
  return root.Attach<StoryBook_Review>({.objStoryFlio = StoryBookFolio::AddViewer(root).viewer});
}

// Builds one row for the item pool. The parts go from left to right: the line's text, three stars,
// the listen button.
void BuildResultRow(Node& row) {
  kit::Panel(row, "Ground", kRowSize);
  TextStyle style = kit::LearningText(48);
  style.align = TextAlign::kLeft;
  StoryBook_Result_Item::Setup parts{
      .txtScript = kit::Line(row, "Line", {}, style, 690).At(-180, 4),
      .earned_star = BookArt("star-earned"),
      .empty_star = BookArt("star-empty"),
      .btnListen = kit::RoundButton(row, "Listen", kit::kListen).At(484, 2).Scaled(0.72),
  };
  parts.btnListen->touch.margin = 18;
  for (const float x : {220, 298, 376}) {
    // Stars start out empty; the row keeps both pictures in its Setup, so a star can change
    // without being rebuilt.
    parts.arStar.emplace_back(*row.Add<Picture>("Star", parts.empty_star).At(x, 4).Scaled(0.9));
  }
  auto& item = row.Attach<StoryBook_Result_Item>(parts);
  parts.btnListen->SetOnClick({&item, &StoryBook_Result_Item::OnClick_Listen});
}

StoryBook_Result& AddResult(Node& scene) {
  auto root = scene.Add("Grades").Hidden();
  root.Attach<Prompt>("common/jingle", 0.0);
  root.Add<Picture>("Room", BookArt("room"));
  auto board = kit::Board(root, "Board", {1240, 960}).At(-130, -20);
  // Half a row shows at the bottom, to say that there are more.
  auto scroll = board.Add<ScrollView>("Scroll", {.padding = 12}).At(0, 16).Sized(1160, 850);
  // Rows are 140 high and repeat every 152, with 12 between them. Of the 850 in view, 12 go to the
  // padding and 760 to five rows, so 78 remain for the sixth. The pivot at the top makes the list
  // grow downwards.
  auto rows = scroll->Content().Add<Grid>("Rows", {.cell = {0, 152}, .columns = 1, .pivot = {0.5, 1}});

  auto prize = root.Add("Prize").At(720, 200).With<Container::PopsIn>();
  auto rosette = prize.Add<Picture>("Rosette", BookArt("rosette")).With<Sway>({.degrees = 3});
  AddPanda(root, "Celebrate", {720, -290}, 0.38F);

  auto& result = root.Attach<StoryBook_Result>({
      .arItems = rows.Attach<UIItemPool>(BuildResultRow),
      .gridScripts = rows,
      .scroll = scroll,
      .txtGrade = kit::Text(rosette, "Grade", {}, kit::BodyText(150, kit::kCoral.base)).At(0, 50),
  });
  kit::RoundButton(root, "Retry", kit::kRetry, {&result, &StoryBook_Result::OnClick_Retry}).At(610, -415);
  // Replaces the default position and scale, to make room for the retry button beside it.
  AddNextButton(root, {&result, &StoryBook_Result::OnClick_Next}).At(820, -405).Scaled(1.25);
  return result;
}

}  // namespace

// The panels must stand in the order of StoryBook_State, since the controller uses the state as an
// index; that is why the result comes before the review, though it is shown after it. The
// controller sits on the node above them, where StoryBook_Panel looks for it.
void BuildStoryBookScene(Node& scene) {
  scene.Attach<StoryBook_UI>(
      {{AddIntro(scene), AddDialog(scene), AddNarration(scene), AddResult(scene), AddReview(scene)}});
}

}  // namespace lyrabee::StoryBook
