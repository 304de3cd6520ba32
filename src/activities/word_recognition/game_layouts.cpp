/*
 * Builds the node trees of the three word games and wires their components together. Each builder
 * collects the choices and other parts in a setup, adds the listen button and the blocker after
 * them, and attaches the game component with that setup at the end. A choice's index, counted from
 * 0, becomes its item's _selfNumber and also sets its place and its node name. Its button is made
 * first, and the click is bound once the item that handles it exists.
 */
#include "activities/word_recognition/game_layouts.h"

#include <fmt/core.h>

#include "activities/voice.h"
#include "activities/word_recognition/fail_anim_controller_script.h"
#include "activities/word_recognition/step01.h"
#include "activities/word_recognition/step02.h"
#include "activities/word_recognition/step03.h"
#include "engine/sounds.h"
#include "engine/widgets/layout.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"
#include "shell/kit/text.h"
#include "shell/overlay/popup_frame.h"

namespace lyrabee::ListenAndChoose {
namespace {

/// The drawing of that name in a variant or look, which count from 0.
std::string Nth(std::string_view name, int index) { return Own(fmt::format("{}-{}", name, index + 1)); }

// Takes the index that counts from 0, so 0 gives "Choice1".
std::string ChoiceName(int number) { return fmt::format("Choice{}", number + 1); }

/// The listen button, and the blocker over everything. Call it last.
ListenChooseGame::Shared AddShared(Node& game) {
  auto button = kit::RoundButton(game, "Listen", kit::kListen).At(830, 420).Scaled(1.15);
  auto& block = AddBlocker(game, "Block").Attach<Block>();
  // The listen button and the game get the same blocker, so either can close the game to taps, and
  // the end of the word opens it again.
  return {._block = block,
          ._listenButton = button.Attach<ListenButton>({._button = button, ._block = block}),
          ._soundTrue = Sound("common/right"),
          ._soundFalse = Sound("common/wrong")};
}

/// Says what to do, in the moment before the first word.
void AddInstruction(Node& game, std::string_view clip) {
  // Each question shows the game's node anew. With only_once the clip is dropped after the first
  // showing, so later questions start without the instruction.
  game.Attach<Announcement>({.clip = Sound(Own(clip)), .only_once = true});
}

/// A spray of stars whenever `parent` is shown.
void AddStarBurst(Node& parent, float y) {
  parent
      .Add<Particles>("Stars", {.arts = {"shell/kit/particle-star", "shell/kit/particle-sparkle"},
                                .tints = {kit::kHoney.light, kWhite},
                                .burst = 14,
                                .speed = {400, 800},
                                .spin = {-180, 180},
                                .drag = 2})
      .At(0, y);
}

// ---- Step 1 ----

Step01Item& AddCard(Node& game, int number) {
  // Card 0 goes left to x -520 and card 1 right to x 520. The sign also puts each PandaStop on the
  // card's inner side: -520 + 450 = -70 for card 0, and 70 for card 1.
  const float side = number == 0 ? -1 : 1;
  auto place = game.Add(fmt::format("Place{}", number + 1)).At(520 * side, -100);
  auto rays = place.Add<Picture>("Rays", "shell/kit/rays").Scaled(0.7).With<Spin>({-30}).Hidden();
  auto ring = place.Add<Picture>("Ring", Own("ring")).At(0, -260);
  auto glow = ring.Add<Picture>("Aura").Hidden();
  // The rays hang from the place and not from the glow, so showing or hiding the glow does not
  // touch them. AuraCircle therefore gets them as a part of its own to switch.
  auto& aura = glow.Attach<AuraCircle>(
      {._animation = glow.Attach<FrameAnimation>({.prefix = Own("ring-success"), .frames_per_second = 10}),
       ._radialObject = rays,
       .success_prefix = Own("ring-success"),
       .fail_prefix = Own("ring-fail")});

  // The pop-in works on a node between the place and the button, so the ring and the rays, which
  // hang from the place, stay out of it.
  auto button =
      kit::PictureButton(place.Add("Pop").With<Container::PopsIn>(), ChoiceName(number), Own("card"));
  Node& face = kit::FaceOf(*button);
  auto picture = kit::WordPicture(face, "Word", 320).At(0, 65);
  picture.With<Sway>(kit::Bob(0.5 * number));
  auto& item =
      place.Attach<Step01Item>({._selfNumber = number,
                                ._itmeSprite = picture,
                                ._label = kit::Line(face, "Text", {}, kit::LearningText(84), 410).At(0, -180),
                                ._circleSprite = ring,
                                .circle = Own("ring"),
                                .success_circle = Own("ring-success_1"),
                                .fail_circle = Own("ring-fail_1"),
                                ._aura = aura,
                                ._targetPosition = place.Add("PandaStop").At(-450 * side, -380)});
  // Bound last, since the callback needs the item, and the item needs the picture and label on the
  // button's face.
  button->SetOnClick({&item, &Step01Item::ClickedButton});
  return item;
}

PandaAnimation& AddRunner(Node& game) {
  // The outer node is the one that PandaAnimation moves, turns and scales. The inner figure keeps
  // its own 0.36 and its mirroring, so setting the runner's scale to 2 draws the panda at 0.72,
  // and setting it back to 1 loses nothing.
  auto runner = game.Add("Runner").At(0, -70);
  auto figure = runner.Add("Figure").Scaled(0.36).Mirrored();
  kit::Shadow(figure, 420);
  auto panda = kit::Panda(figure, "Panda");
  // PandaAnimation plays "True" or "False" after the run, so both names must be defined on this
  // panda.
  panda->DefineAs("True", "Celebrate");
  panda->DefineAs("False", "Sulk");
  return runner.Attach<PandaAnimation>({panda});
}

// ---- Step 2 ----

Step02Item& AddBox(Node& boxes, int number, int variant) {
  // Indexed by variant, so it needs an entry for each of the BG::kVariantCount variants.
  constexpr std::array kChipTints{kit::kPaper.base, Color::Hex(0xB9A6E0), Color::Hex(0xC8EEFF)};
  // Used for the cover and for the open look, so that the word sits at the same spot in both.
  const auto add_word = [](Node& look) {
    return kit::Line(look, "Text", {}, kit::LearningText(76), 360).At(0, -202);
  };

  // Box 1 stands in the middle: x is -540, 0 and 540 for the numbers 0, 1 and 2.
  auto place =
      boxes.Add(fmt::format("Place{}", number + 1)).At(540.0F * static_cast<float>(number - 1), -150);
  auto button = kit::BareButton(place.Add("Pop").With<Container::PopsIn>(), ChoiceName(number), {480, 560});
  Node& face = kit::FaceOf(*button);

  auto cover = face.Add<Picture>("Cover", Nth("cover", variant));
  Step02ClosedPark::Setup closed{._soundCrackPark = Sound(Own("crack"))};
  // Crack i takes the drawing with the suffix i + 1, so raising kCrackCount calls for more
  // drawings.
  for (int i = 0; i < Step02Item::kCrackCount; ++i) {
    closed._cracks.push_back(cover.Add<Picture>(fmt::format("Crack{}", i + 1), Nth("crack", i)));
  }
  // The chips hang from the place and not from the cover, so they can still fly when the cover is
  // hidden.
  closed.chips = place
                     .Add<Particles>("Chips", {.arts = {"shell/kit/particle-sparkle"},
                                               .tints = {kChipTints[variant], kWhite},
                                               .seconds = {0.4, 0.7},
                                               .speed = {400, 750},
                                               .degrees = {20, 160},
                                               .scale = {0.3, 0.6},
                                               .spin = {-360, 360},
                                               .gravity = {0, -1800}})
                     .At(0, 150);

  auto open = face.Add<Picture>("Open", Nth("open", variant)).Hidden();
  auto picture =
      kit::WordPicture(open, "Word", 250).At(0, 90).With<Sway>({.offset = {0, 10}, .seconds = 0.8});
  auto mark = face.Add<Picture>("Bingo", Own("bingo")).At(170, 220).Hidden();
  // The burst goes off when its parent is shown, so showing the mark is enough to set off the
  // stars.
  AddStarBurst(mark, 0);
  auto& item = place.Attach<Step02Item>({._selfNumber = number,
                                         ._closeObject = cover.Attach<Step02ClosedPark>(std::move(closed)),
                                         ._OpenObject = open,
                                         ._sprite = picture,
                                         ._label01 = add_word(cover),
                                         ._label02 = add_word(open),
                                         ._binGO = mark.Attach<BinGo>()});
  button->SetOnClick({&item, &Step02Item::ClickedButton});
  return item;
}

failAnimControllerScript& AddClouds(Node& game) {
  const auto cloud = [](const char* kind) -> Template {
    // The template holds a bare pointer and reads it at each spawn, so the text must outlive the
    // row; both calls below pass string literals. The trigger "end" is the one that stopAnim sets,
    // and it leads the cloud back to "Idle".
    return [kind](Node& node) { node.Attach<Puppet>(Own(kind), Own("cloud")).DefineTrigger("end", "Idle"); };
  };
  auto row = game.Add<Grid>("Clouds", {.cell = {300, 0}}).At(0, ListenChooseStep02::kCloudsAwayY);
  return row.Attach<failAnimControllerScript>(
      {.rainAnimObject = cloud("cloud-rain"), .thunderAnimObject = cloud("cloud-thunder")});
}

// ---- Step 3 ----

/// The height of a place's origin: about the middle of a character with its panel.
constexpr float kPlaceY = -190;
// Used for the holders on offer and for the found character, so that both figures are drawn at the
// same scale.
constexpr float kHolderScale = 0.8F;

// Both numbers count from 0 and are written from 1: variant 0 with look 2 gives "holder-1-3" in
// the activity's folder.
std::string HolderArt(int variant, int look) { return Nth(fmt::format("holder-{}", variant + 1), look); }

Step03Item& AddHolder(Node& parent, int number, int variant, Node& source) {
  constexpr int kChildrenVariant = 2;
  auto button = kit::BareButton(parent, ChoiceName(number), {420, 640});
  Node& face = kit::FaceOf(*button);
  auto holder = face.Add<Puppet>("Holder", HolderArt(variant, 0), Own("holder"));
  holder.At(0, -198).Scaled(kHolderScale);
  holder->SetSpeed(1 + 0.12F * static_cast<float>(number));  // Keeps the three out of step.
  auto panel = face.Add<Picture>("Panel", Own(variant == kChildrenVariant ? "panel-hands" : "panel-paws"));
  // The holders share one source and one small default scale, but each has its own target: x is
  // -520, 0 and 520 for the numbers 0, 1 and 2.
  auto& item = button.Attach<Step03Item>(
      {._selfNumber = number,
       ._defaultPositionObject = source,
       ._defaultScaleVector = 0.1F,
       ._targetPosition = {520 * (number - 1), kPlaceY},
       ._animation = holder,
       .looks = {HolderArt(variant, 0), HolderArt(variant, 1), HolderArt(variant, 2)},
       ._itemSprite = kit::WordPicture(panel.At(0, -130), "Word", 230).At(0, 8)});
  button->SetOnClick({&item, &Step03Item::SelectedItem});
  return item;
}

/// `figure` gives the puppet of each look.
Step03AnswerCharacter& AddAnswerCharacter(Node& game, std::string name, TextKey words, float scale,
                                          const std::function<Puppet::Setup(int look)>& figure) {
  // The shadow and the puppets of all looks share this height, so the shadow fits whichever look
  // is showing.
  constexpr float kFeetY = -222;
  auto character = game.Add(std::move(name)).Hidden();
  kit::Shadow(character, 340).At(0, kFeetY);
  Step03AnswerCharacter::Setup setup;
  // A puppet is made for each look up front and kept under the look's index, which is also the
  // number handed to `figure`.
  for (int look = 0; look < kLookCount; ++look) {
    setup.figures[look] = character.Add<Puppet>("Figure", figure(look)).At(0, kFeetY).Scaled(scale);
  }
  AddStarBurst(character, 0);
  // At its feet, since the overlay's feedback fills the sky.
  auto panel = kit::Panel(character, "Says", {440, 116}).At(0, -274).With<Container::PopsIn>();
  kit::Line(panel, "Text", words, kit::BodyText(60), 390).At(0, 6);
  setup._textPanel = panel;
  return character.Attach<Step03AnswerCharacter>(std::move(setup));
}

Node& AddSummoner(Node& game, int variant) {
  // The lamp's spout is off its middle.
  auto summoner = game.Add<Puppet>("Summoner", Nth("summoner", variant), Own("summoner"));
  // Without only_once, the summoning sound comes back each time this node is shown.
  summoner.At(variant == 0 ? -40 : 0, 200).With<Announcement>({Sound(Own("summon"))});
  summoner.Attach<Step03MiddleCharacter>({variant, summoner.Attach<Tweener>({.seconds = 0.25})});
  return summoner;
}

Node& AddFindMeSign(Node& game) {
  // Hidden until the game needs it. Showing it is enough to pop it in and say its clip.
  auto sign = game.Add<Picture>("FindMe", Own("find-me")).At(0, 370).Hidden();
  sign.With<Container::PopsIn>().With<Announcement>({Sound(Own("find-me"))});
  kit::Line(sign, "Text", "word_find_me"_key, kit::BodyText(84), 420).At(80, 5);
  return sign;
}

}  // namespace

// Drawings shared with other activities, such as "shell/kit/rays", are named in full and must not
// go through here.
std::string Own(std::string_view name) { return fmt::format("activities/word_recognition/{}", name); }

void BuildStep01(Node& game) {
  AddInstruction(game, "listen");
  ListenChooseStep01::Setup setup;
  // Card i must be item i: ListenChooseStep01 hands out the words in list order and finds the
  // right card by using TrueWordNumber() as an index.
  for (int i = 0; i < ListenChooseStep01::kChoiceCount; ++i) setup._items.emplace_back(AddCard(game, i));
  // Added after the cards so that the panda runs in front of them, and before the blocker, which
  // has to lie over everything.
  setup._pandaAnimation = AddRunner(game);
  setup.shared = AddShared(game);
  game.Attach<ListenChooseStep01>(std::move(setup));
}

void BuildStep02(Node& game, int variant) {
  constexpr int kStormyVariant = 1;
  AddInstruction(game, "crack-it");
  auto boxes = game.Add("Boxes");
  Step02ItemManager::Setup set;
  for (int i = 0; i < ListenChooseStep02::kChoiceCount; ++i) {
    set._itemList.emplace_back(AddBox(boxes, i, variant));
  }
  ListenChooseStep02::Setup setup{._itemManager = boxes.Attach<Step02ItemManager>(std::move(set))};
  // In the other variants failAnimObject keeps its default, so code that uses the clouds has to
  // allow for their absence.
  if (variant == kStormyVariant) setup.failAnimObject = AddClouds(game);
  setup.shared = AddShared(game);
  game.Attach<ListenChooseStep02>(std::move(setup));
}

void BuildStep03(Node& game, int variant) {
  // Braced initialisers run in order, so the summoner and the sign join the game before the
  // holders and lie behind them.
  ListenChooseStep03::Setup setup{._characterObject = AddSummoner(game, variant),
                                  ._findMeObject = AddFindMeSign(game),
                                  ._soundFound = Sound(Own("found")),
                                  ._soundNotMe = Sound(Own("not-me"))};
  auto holders = game.Add("Holders");
  // An empty node that every holder gets as its _defaultPositionObject. It lies 60 above the
  // summoner's origin at y 200.
  auto source = holders.Add("Source").At(0, 260);
  SummonCharacter::Setup summoned;
  for (int i = 0; i < ListenChooseStep03::kChoiceCount; ++i) {
    summoned._ItemList.emplace_back(AddHolder(holders, i, variant, source));
  }
  setup._summonCharacter = holders.Attach<SummonCharacter>(std::move(summoned));

  // The found character wears the drawing of the holder with the same look, in the state "True"
  // that the holder's clips provide.
  setup._trueAnimation =
      AddAnswerCharacter(game, "Found", "word_found"_key, kHolderScale, [variant](int look) {
        return Puppet::Setup{.art = HolderArt(variant, look), .clips = Own("holder"), .state = "True"};
      });
  // The looks of the imp are one drawing with its coral tones swapped: look 0 stays coral, 1 turns
  // grape and 2 teal. kTones is indexed by look, so it must have at least kLookCount entries.
  setup._falseAnimation = AddAnswerCharacter(game, "Imp", "word_not_me"_key, 1.1F, [variant](int look) {
    constexpr std::array kTones{kit::kCoral, kit::kGrape, kit::kTeal};
    return Puppet::Setup{
        .art = Nth("imp", variant), .clips = Own("imp"), .swaps = kit::Retone(kit::kCoral, kTones[look])};
  });
  setup.shared = AddShared(game);
  game.Attach<ListenChooseStep03>(std::move(setup));
}

}  // namespace lyrabee::ListenAndChoose
