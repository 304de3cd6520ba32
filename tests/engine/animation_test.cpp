/*
 * Steps a simulated machine frame by frame, so that positions, draw lists and the state of rest
 * can be worked out from a count of frames at sixty a second. The animation tests build nodes
 * under the root, run frames, and compare a position or a draw list with the one read before the
 * step, so the order of reading, stepping and reading again matters. The drawing tests run no
 * frames: they render a subtree, read labels, or walk through the asset folders. Both names stand
 * for the same fixture, and each test starts from an empty app of its own.
 */
#include <set>

#include "base/files.h"
#include "base/log.h"
#include "engine/animation/motion.h"
#include "engine/animation/pacing.h"
#include "engine/animation/particles.h"
#include "engine/animation/puppet.h"
#include "engine/audio_source.h"
#include "engine/canvas.h"
#include "engine/engine_fixture.h"
#include "engine/sounds.h"
#include "engine/time.h"
#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "platform/vector_image.h"

namespace lyrabee::test {
namespace {

using Animation = EngineFixture;
using Drawing = EngineFixture;

TEST_F(Animation, AStateAppliesAtOnceWritesOnlyItsKeysAndHandsOver) {
  auto animator = root.Add<Animator>("sign").At(0, 7);
  Node& node = animator;
  animator->Define("Idle").Key(node, Property::kAlpha, {{0, 0.5}});
  animator->Define("Slide")
      .Key(node, Property::kX, {{0, 10}, {1, 70, Ease::kLinear}})
      .Cue(0.75, Note("cue"))
      .Then("Idle");
  animator->DefineTrigger("Go", "Slide");

  animator->SetTrigger("Go");
  EXPECT_EQ(animator->Length(), 1);
  EXPECT_EQ(node.X(), 10);
  // Starts halfway at half speed: 20 frames are a third of a second, a sixth of the clip, so X is
  // 10 + 60 * (0.5 + 0.167) = 50. Y has no key in either state and keeps its 7.
  animator->Play("Slide", 0.5);
  animator->SetSpeed(0.5);
  Step(20);
  EXPECT_LT(Distance(node.Position(), {50, 7}), 0.01);
  // Sixty-one frames at half speed add 0.508 to the 0.5, which passes the end of the clip. Idle
  // has a key for alpha alone, so X stays at the 70 where Slide left it.
  Step(41);
  EXPECT_EQ(animator->State(), "Idle");
  EXPECT_EQ(node.X(), 70);
  EXPECT_EQ(Noted(), Lines{"cue"});
}

TEST_F(Animation, ACrossFadeStartsFromWhereThingsAreAndHidingReturnsToTheDefault) {
  auto animator = root.Add<Animator>("sign");
  animator->Define("Left").Key(animator, Property::kX, {{0, -100}});
  animator->Define("Right").Key(animator, Property::kX, {{0, 100}});
  animator->SetDefaultState("Left");
  animator->CrossFade("Right", 1);
  // A quarter of the one-second fade brings X a quarter of the way from -100 to 100, to -50.
  Step(15);
  EXPECT_NEAR(animator.GetNode().X(), -50, 0.01);
  animator->SetActive(false);
  animator->SetActive(true);
  EXPECT_EQ(animator->State(), "Left");
}

TEST_F(Animation, APuppetsPartsCarryTheirAnchorsAndSwapTheirAlternates) {
  auto panda = root.Add<Puppet>("panda", "shell/kit/panda", "shell/kit/everyday");
  const Node& head = panda->AddAnchor("hat", "head");
  const float standing = head.Y();
  const std::size_t parts = CollectDrawList(root).size();
  EXPECT_NEAR(standing, 672 - 396, 5);

  panda->Play("Cheer");
  float highest = standing;
  // Ends only once Cheer hands over to another state. The count of drawn parts has to hold on each
  // frame, so an alternate takes the place of a part and is not drawn beside it.
  while (panda->State() == "Cheer") {
    Step();
    highest = std::max(highest, head.Y());
    ASSERT_EQ(CollectDrawList(root).size(), parts);
  }
  EXPECT_GT(highest, standing + 30);
}

// While it breathes, a puppet's pose shows on the frames of its idle steps only, between those of the other
// idle motion, each part at a few sizes that are each rasterised once; a reaction plays in every frame.
TEST_F(Animation, AnIdlingPuppetStepsTogetherThroughAFewSizes) {
  constexpr float kSizeStep = 4;
  auto panda = root.Add<Puppet>("panda", "shell/kit/panda", "shell/kit/everyday").Scaled(0.74);
  Step(2);
  ASSERT_EQ(panda->State(), "Idle");
  std::vector<std::set<std::pair<float, float>>> sizes;
  int changed = 0;
  platform::DrawList shown = CollectDrawList(root);
  for (int frame = 0; frame < 144; ++frame) {  // one breath
    Step();
    platform::DrawList now = CollectDrawList(root);
    if (now != shown) {
      ASSERT_TRUE(IsPuppetStepFrame() && !IsIdleStepFrame()) << "frame " << Time::Frame();
      ++changed;
    }
    // The index in the draw list stands for the part, which holds as long as the parts keep their
    // number and order from frame to frame.
    sizes.resize(now.size());
    for (std::size_t i = 0; i < now.size(); ++i) {
      const Affine& to_screen = now[i].transform;
      const Rect& canvas = std::get<platform::DrawPicture>(now[i].what).destination;
      // The length of a transformed axis is its scale whatever the turn, so a part that leans
      // still gives its true width and height.
      const float wide = std::hypot(to_screen.a, to_screen.b) * canvas.width;
      const float high = std::hypot(to_screen.c, to_screen.d) * canvas.height;
      // std::remainder measures to the nearest multiple, on either side: 43.995 gives -0.005,
      // where a plain modulo would give 3.995 and fail.
      ASSERT_NEAR(std::remainder(wide, kSizeStep), 0, 0.01) << wide;
      ASSERT_NEAR(std::remainder(high, kSizeStep), 0, 0.01) << high;
      sizes[i].insert({std::round(wide), std::round(high)});
    }
    shown = std::move(now);
  }
  EXPECT_GT(changed, 10) << "it breathes";
  for (const auto& part : sizes) EXPECT_LE(part.size(), 6);

  panda->Play("Cheer");
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    platform::DrawList now = CollectDrawList(root);
    // In the first round, shown is still the last idle picture, so the reaction must show from its
    // very first step.
    ASSERT_NE(now, shown) << "frame " << frame;
    shown = std::move(now);
  }
}

TEST_F(Animation, AParticleBurstDiesAway) {
  auto spray =
      root.Add<Particles>("spray", {.arts = {"shell/kit/particle-star"}, .burst = 12, .seconds = {0.5, 1}});
  // After 20 frames, a third of a second, even the shortest life of 0.5 is not over; after 65
  // frames, 1.08 seconds, the longest is.
  Step(20);
  EXPECT_EQ(CollectDrawList(root).size(), 12);
  Step(45);
  EXPECT_EQ(spray->Count(), 0);
}

TEST_F(Animation, IdleMotionStepsByWholePixelsOfTheScreenOnSharedFrames) {
  constexpr float kPixels = 2.0F / 3;  // a window of 1280 x 720
  machine.device.pixel_scale = kPixels;
  // The odd origin and the half scale would defeat a rounding done in the node's own units: the
  // whole pixels have to be met on the screen.
  auto halved = root.Add("Halved").At(0.3F, 0.2F).Scaled(0.5);
  auto bob = halved.Add("Bob").At(1, 1).With<Sway>({.offset = {0, 40}, .seconds = 2});
  auto pulse = root.Add("Pulse").Sized(150, 150).With<Sway>({.grow = 0.05, .seconds = 1});
  auto cloud = root.Add("Cloud").At(5, 0).With<Drift>({.velocity = {13, 0}});
  auto fish = root.Add("Fish").With<Drift>({.velocity = {120, 0}});
  const auto pixels = [&](float design) { return design * kPixels; };
  const auto is_whole = [](float value) { return std::abs(value - std::round(value)) < 1e-3F; };
  Step();
  const Vec2 rest = bob->WorldPosition();

  std::set<float> heights;
  std::set<float> widths;
  for (int frame = 0; frame < 120; ++frame) {
    const auto slow = [&] { return std::tuple{bob->WorldPosition(), pulse->WorldRect(), cloud->X()}; };
    const auto before = slow();
    const float fish_before = fish->X();
    Step();
    const float height = pixels(bob->WorldPosition().y - rest.y);
    const float width = pixels(pulse->WorldRect().width);
    ASSERT_TRUE(is_whole(height) && is_whole(width)) << height << " " << width;
    ASSERT_TRUE(is_whole(pixels(cloud->WorldPosition().x - 5))) << cloud->WorldPosition().x;
    // Slow nodes may move on the shared frames alone, while the fish, at 120 * 2/3 / 60 = 1.33
    // pixels a frame, has to move in each one.
    ASSERT_TRUE(IsIdleStepFrame() || slow() == before) << "frame " << Time::Frame();
    ASSERT_NE(fish->X(), fish_before) << "what is fast moves in every frame";
    heights.insert(height);
    widths.insert(width);
  }
  // 40 at half size is 13.3 pixels up and down; the pulse grows by two at a time, each edge by one.
  EXPECT_EQ(*heights.begin(), -13);
  EXPECT_EQ(*heights.rbegin(), 13);
  EXPECT_GE(heights.size(), 12) << "thirty steps, most heights met on the way up and again down";
  // Here 150 units are 100 pixels, and a growth of 5 per cent would end at 105; with both edges
  // moving by whole pixels the width stops at 104.
  EXPECT_EQ(widths, (std::set<float>{100, 102, 104}));
  // The rounding to steps must not add up: after two seconds the cloud is within one pixel, 1.5
  // units, of 31.
  EXPECT_NEAR(cloud->X(), 5 + 13 * 2, 1 / kPixels) << "it keeps its speed";
  // One frame before the loop and 120 in it give 121 frames, or 242 units.
  EXPECT_NEAR(fish->X(), 120 * 121 * Time::kFrameSeconds, 1e-3) << "what is fast stays smooth";
}

// Idle motion holds still once nobody has touched, heard or watched anything for a while, and then the
// picture is looked at only as often as idle motion steps; a touch or a new sound wakes it at once.
TEST_F(Animation, AScreenLeftAloneRestsUntilTheNextTouchOrSound) {
  auto bob = root.Add("Bob").With<Sway>({.offset = {0, 40}, .seconds = 2});
  // The very wide wrap keeps the fish from jumping back during the test, so that its X can be
  // compared with speed times time.
  auto fish = root.Add("Fish").With<Drift>({.velocity = {120, 0}, .wrap = {1e6, 720}});
  auto ring = root.Add("Loading").With<Spin>({});
  auto& voice = root.Add("Voice")->Attach<AudioSource>();
  voice.clip = Sound("common/complete");
  const auto idle_motion = [&] { return std::pair{bob->Y(), fish->X()}; };
  LookPace pace;
  // The frames to the next look, as the window would be asked for them, and whether idle motion moved.
  const auto frames_between_looks = [&](int frames) {
    std::set<int> waits;
    bool idled = false;
    for (int frame = 0; frame < frames; ++frame) {
      const auto before = idle_motion();
      Step();
      const bool moved = idle_motion() != before;
      idled = idled || moved;
      waits.insert(pace.FramesToNextLook(moved));
    }
    return std::pair{waits, idled};
  };
  constexpr int kSecond = 60;
  // One second short of the wait, so that the first stretch is wholly awake and the second after
  // it reaches the rest.
  const int before_rest = static_cast<int>(kSecondsBeforeRest) * kSecond - kSecond;

  EXPECT_EQ(frames_between_looks(before_rest), (std::pair{std::set{1}, true}));
  EXPECT_FALSE(IsResting());
  Step(kSecond);
  ASSERT_TRUE(IsResting());
  const auto resting = idle_motion();
  const float turned = ring->Rotation();
  EXPECT_EQ(frames_between_looks(kSecond), (std::pair{std::set{1, kFramesAIdleStep}, false}));
  EXPECT_NE(ring->Rotation(), turned) << "what shows that work goes on still turns";

  // MoveTo runs a frame of its own, so with the sixty that follow the fish swims for 61 frames,
  // 122 units, from where it rested.
  MoveTo({300, 200});
  EXPECT_FALSE(IsResting()) << "a touch wakes it";
  EXPECT_EQ(pace.FramesToNextLook(false), 1);
  EXPECT_EQ(frames_between_looks(kSecond).second, true);
  EXPECT_NEAR(fish->X(), resting.second + 120 * (kSecond + 1) * Time::kFrameSeconds, 1e-2)
      << "the fish swims on from where it stopped";

  Step(static_cast<int>(kSecondsBeforeRest) * kSecond);
  ASSERT_TRUE(IsResting());
  voice.Play();
  Step();
  EXPECT_FALSE(IsResting()) << "a new sound wakes it";

  // A song that lasts longer than the wait keeps it awake to its end; music that loops does not.
  constexpr int kFrequency = 8000;
  const int song_seconds = static_cast<int>(kSecondsBeforeRest) + 10;
  // The samples are all zero, so it is the playing and not the loudness that keeps the screen
  // awake.
  voice.clip = AudioClip::FromSamples("song", std::vector<float>(kFrequency * song_seconds), 1, kFrequency);
  voice.Play();
  // One second before the end of the song, the time since it was started is already nine seconds
  // longer than the wait.
  Step((song_seconds - 1) * kSecond);
  EXPECT_FALSE(IsResting());
  // Covers the last second of the song, then the full wait, with one second to spare.
  Step(static_cast<int>(kSecondsBeforeRest + 2) * kSecond);
  EXPECT_TRUE(IsResting()) << "once the song is over";
  voice.loop = true;
  voice.Play();
  Step(static_cast<int>(kSecondsBeforeRest + 1) * kSecond);
  EXPECT_TRUE(IsResting()) << "behind looping music";
}

// Of many puppets that come to rest together, those in the middle of a blink open their eyes first, rather
// than standing with them shut for as long as the screen rests.
TEST_F(Animation, PuppetsComeToRestWithTheirEyesOpen) {
  constexpr int kPuppets = 100;
  std::string shut;
  // The shut eyes are known by the text of their part in the drawing, which is compared below with
  // the artwork that each puppet draws.
  for (const platform::SvgPart& part :
       platform::CutIntoParts(platform::VectorImage::Load(files::Resource("assets/shell/kit/panda.svg")))
           .parts) {
    if (part.id == "eyes-blink") shut = part.image.Text();
  }
  ASSERT_FALSE(shut.empty());
  std::vector<Placed<Puppet>> pandas;
  for (int i = 0; i < kPuppets; ++i) {
    pandas.push_back(root.Add<Puppet>("panda", "shell/kit/panda", "shell/kit/everyday").Scaled(0.2F));
  }
  const auto blinking = [&] {
    int count = 0;
    for (const auto& panda : pandas) {
      for (const platform::DrawCommand& command : CollectDrawList(panda)) {
        const auto* vector =
            std::get_if<platform::VectorImage>(&std::get<platform::DrawPicture>(command.what).artwork);
        count += vector != nullptr && vector->Text() == shut;
      }
    }
    return count;
  };
  int blinks_seen = 0;
  while (!IsResting()) {
    Step();
    if (Time::Frame() % 60 == 0) blinks_seen += blinking();
  }
  ASSERT_GT(blinks_seen, 0) << "they blink while they idle";
  // Rest has begun, and one idle step is all the time the puppets get to open their eyes.
  Step(kFramesAIdleStep);
  EXPECT_EQ(blinking(), 0);
}

// A stream of slow sparkles and a turning sway change the picture only on the shared frames, and only
// where a step can be seen; a burst flies on in every frame.
TEST_F(Animation, IdleMotionShowsOnlyTheStepsThatCanBeSeen) {
  // At 0.2 a second and lives of 100 seconds, about 20 sparkles are alive at a time, and prewarm
  // has them there from the start. At 0.5 units a second each creeps by one unit in the 120 frames
  // below.
  auto twinkles = root.Add<Particles>("Twinkles", {.arts = {"shell/kit/particle-sparkle"},
                                                   .rate = 0.2,
                                                   .prewarm = true,
                                                   .seconds = {100, 100},
                                                   .speed = {0.5, 0.5},
                                                   .scale = {0.2, 0.2}})
                      .Sized(800, 400);
  auto sway =
      root.Add<Picture>("Sign", "shell/kit/disc").Sized(100, 100).With<Sway>({.degrees = 4, .seconds = 4});
  Step();
  ASSERT_GE(twinkles->Count(), 15);

  int changed = 0;
  int turned = 0;
  platform::DrawList shown = CollectDrawList(twinkles);
  float rotation = sway.GetNode().Rotation();
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    platform::DrawList now = CollectDrawList(twinkles);
    if (now != shown) {
      ASSERT_TRUE(IsIdleStepFrame()) << "frame " << Time::Frame();
      ++changed;
    }
    for (const platform::DrawCommand& sparkle : now) {
      // Upright, they cover whole pixels, and so are plain copies.
      const Rect covered =
          sparkle.transform.Bounds(std::get<platform::DrawPicture>(sparkle.what).destination);
      for (const float edge : {covered.x, covered.y, covered.Max().x, covered.Max().y}) {
        ASSERT_NEAR(edge, std::round(edge), 1e-3) << "frame " << Time::Frame();
      }
    }
    shown = std::move(now);
    // The turn is measured as an arc: degrees times pi / 180 times half the diagonal, so one
    // degree moves the corner by 1.23 units. The factor 0.99 leaves room for rounding.
    if (sway.GetNode().Rotation() != rotation) {
      ASSERT_TRUE(IsIdleStepFrame());
      // A corner of the sign, 70 from its middle, moves by a pixel or more.
      EXPECT_GE(std::abs(sway.GetNode().Rotation() - rotation) * kPi / 180 * 70.7F, kLeastSeenMove * 0.99F);
      ++turned;
    }
    rotation = sway.GetNode().Rotation();
  }
  // Each of some twenty sparkles creeps by a pixel in two seconds, and a few fade by a visible step.
  EXPECT_LT(changed, 40);
  EXPECT_GT(changed, 5) << "they still move";
  EXPECT_GT(turned, 5);
  EXPECT_LT(turned, 40);

  auto burst =
      root.Add<Particles>("Burst", {.arts = {"shell/kit/particle-star"}, .burst = 4, .seconds = {1, 1}});
  Step();
  for (int frame = 0; frame < 10; ++frame) {
    const platform::DrawList before = CollectDrawList(burst);
    Step();
    ASSERT_NE(CollectDrawList(burst), before) << "frame " << Time::Frame();
  }
}

TEST_F(Drawing, SubtreesRenderAloneWithInheritedAlphaClipsAndYUp) {
  root.Add<Swatch>("other", Color::Hex(0x00FF00)).Sized(kDesignSize);
  auto window = root.Add<ClipPanel>("window").Sized(100, 100).At(0, 50).Faded(0.5);
  window.Add<Swatch>("red", Color::Hex(0xFF0000)).Sized(400, 400);
  // The view takes 200 units into 20 pixels, ten units each. The window spans X -50 to 50 and Y 0
  // to 100, which is columns 5 to 14 and rows 0 to 9 with Y up, so pixel (10, 5) is half red over
  // white. The pixels (10, 15) and (1, 5) lie outside the clip, though the red swatch would reach
  // them. The green sibling must not show, as the window is rendered alone.
  const platform::Image image = RenderToImage(window, Rect::Around({}, {200, 200}), 20, 20);
  EXPECT_NEAR(image.PixelAt(10, 5).g, 0.5, 0.01);
  EXPECT_EQ(image.PixelAt(10, 15), kWhite);
  EXPECT_EQ(image.PixelAt(1, 5), kWhite);
}

TEST_F(Drawing, LabelsReadBothMarkupsAndShrinkToFit) {
  // What is not a whole tag stays as text: five digits, a colour given by name and an unclosed
  // bracket are shown as written.
  const std::pair<const char*, const char*> cases[] = {
      {"[000000][EE4450]c[-]at[-]", "cat"},
      {"<color=#EE4450>c</color>at", "cat"},
      {"[not] [12345] <color=red>x [-", "[not] [12345] <color=red>x [-"},
  };
  auto label = root.Add<Label>("label", {.style = {.size = 72}, .single_line = true}).Sized(200, 0);
  for (const auto& [marked, plain] : cases) {
    label->SetText(marked);
    EXPECT_EQ(label->PlainText(), plain);
    EXPECT_LE(label->TextSize().x, 201);
  }
  label->SetText("[EE4450]c[-]at");
  EXPECT_EQ(label->FittedSize(), 72);
  EXPECT_EQ(label->LetterRects().size(), 3);
  label->SetMarkup(false);
  EXPECT_EQ(label->PlainText(), "[EE4450]c[-]at");
}

// Visits the files of a folder, then those of the folders below it by recursion. The folder is
// empty or ends with a slash, as names are joined to it directly: "shell/kit/" and "panda.svg"
// give "shell/kit/panda.svg".
void ForEachAsset(const std::string& folder, const std::function<void(const std::string& name)>& visit) {
  const std::string path = files::Resource("assets/" + folder);
  for (const std::string& file : files::ListFiles(path)) visit(folder + files::Name(file));
  for (const std::string& below : files::ListFolders(path))
    ForEachAsset(folder + files::Name(below) + "/", visit);
}

TEST_F(Drawing, EveryDrawingShowsSomethingAndEveryClipsFileIsWhole) {
  // Log lines go to the diary, so anything logged while an asset loads fails the test at the end.
  // The listener holds this fixture, and has to be taken off before the fixture is gone.
  log::SetListener([this](log::Level, std::string_view line) { diary.emplace_back(line); });
  ForEachAsset("", [](const std::string& file) {
    // Cuts at the first dot, so that "panda.clips.json" gives "panda", the name without its double
    // ending.
    const std::string name = file.substr(0, file.find('.'));
    if (file.ends_with(".svg")) EXPECT_FALSE(LoadDrawing(name).InkBounds().Empty()) << file;
    if (!file.ends_with(".clips.json")) return;
    const PuppetClips& clips = PuppetClips::Load(name);
    for (const auto& [state, clip] : clips.clips) {
      EXPECT_TRUE(clip.next.empty() || clips.clips.contains(clip.next)) << file << " " << state;
    }
  });
  log::SetListener({});
  EXPECT_EQ(diary, Lines{});
}

}  // namespace
}  // namespace lyrabee::test
