/*
 * Lays out the speech lab: a board with one row per sample word, a panda beside it and a button
 * for the native bridge. The nodes built for a row are handed to its RecogSampleItem, which from
 * then on does the wiring and switching itself. The engine's owner is attached to the scene before
 * the rows are added.
 */
#include "activities/recog_lab/recog_lab_scene.h"

#include <array>

#include "activities/recog_lab/recog_lab.h"
#include "shell/kit/boards.h"
#include "shell/kit/buttons.h"
#include "shell/kit/cards.h"
#include "shell/kit/scenery.h"

namespace lyrabee {
namespace {

struct Sample {
  const char* word;
  const char* picture;
};
constexpr std::array<Sample, 4> kSamples{
    {{"apple", "noto:red-apple"}, {"ant", "noto:ant"}, {"cat", "noto:cat"}, {"banana", "noto:banana"}}};

// The rows go down in steps of 184, at y 270, 86, -98 and -282; a panel is 176 high, which leaves
// a gap of 8.
void AddRow(Node& board, int index) {
  constexpr float kButtonScale = 0.88F;
  auto row = kit::Panel(board, "Row" + std::to_string(index + 1), {1120, 176});
  row.At(0, 270 - 184 * static_cast<float>(index));
  kit::WordPicture(row, "Picture", 120).At(-460, 6)->SetArt(kSamples[index].picture);
  auto well = kit::Well(row, "Well", {190, 110}).At(430, 6);
  // Record and Stop share one spot, since SetRecording shows one and hides the other.
  row.Attach<RecogSampleItem>(
      {.btnRec = kit::RoundButton(row, "Record", kit::kRecord).At(60, 6).Scaled(kButtonScale),
       .btnRecStop = kit::RoundButton(row, "Stop", kit::kStop).At(60, 6).Scaled(kButtonScale),
       .btnPlay = kit::RoundButton(row, "Play", kit::kPlay).At(225, 6).Scaled(kButtonScale),
       .txtWord = kit::Line(row, "Word", kSamples[index].word, kit::LearningText(72), 330).At(-200, 8),
       .txtScore = kit::Line(well, "Score", "-", kit::BodyText(68), 160)});
}

}  // namespace

void BuildRecogTestScene(Node& scene) {
  scene.Attach<RecogTest>();
  scene.Attach<ShareManager>();
  scene.Add<Picture>("Room", "activities/story_book/room");
  auto board = kit::Board(scene, "Board", {1240, 920}).At(-110, -40);
  kit::Ribbon(board, "Title", "recog_test_title"_key).At(0, 450);
  for (int i = 0; i < std::ssize(kSamples); ++i) AddRow(board, i);

  auto host = scene.Add("Host").At(740, -290).Scaled(0.55);
  kit::Shadow(host, 420);
  kit::Panda(host, "Panda", "Listen").Mirrored();
  auto call = kit::PillButton(scene, "Plugin", {"recog_test_plugin"_key, kit::kGrape, 380}).At(735, -420);
  // Attach gives back the component it adds, so the click is bound to the one on this button.
  call->SetOnClick({&call.Attach<PluginTest>(), &PluginTest::OnClickedPluginCall});
}

}  // namespace lyrabee
