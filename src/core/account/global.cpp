#include "core/account/global.h"

#include <algorithm>

namespace lyrabee::GLOBAL {
namespace {

struct Activity {
  ActCode code;
  const char* scene;
  const char* name;
};

constexpr Activity kUnknown = {{}, SCENE_EMPTY, SCENE_EMPTY};

constexpr auto kActivities = std::to_array<Activity>({
    {ActCode::PhonemeIntro, "1_PhonemeIntro", "Phoneme Introduction"},
    {ActCode::WordRecog, "2_WordRecog", "Word Recognition"},
    {ActCode::StoryApp, "3_StoryApp", "Story Appreciation"},
    {ActCode::StoryBook, "4_StoryBook", "Storybook Reading"},
    {ActCode::ListenPreform, "5_ListenPreform", "Listen Performance"},
    {ActCode::SongPreform, "6_SongPreform", "Song Performance"},
    {ActCode::Game_Underwater, "11_Game_Underwater", "Underwater Escape"},
    {ActCode::Game_Dino, "12_Game_Dino", "Watch Out Dino"},
    {ActCode::Game_Train, "13_Game_Train", "Choo Choo Train"},
    {ActCode::Game_Rainy, "21_Game_Rainy", "Froggy Rainy Day"},
    {ActCode::Game_Ski_Jump, "22_Game_Ski_Jump", "Live Ski Jumping"},
    {ActCode::Game_Ice_Island, "23_Game_Ice_Island", "Ice island Escape"},
    {ActCode::Game_Soccer, "31_Game_Soccer", "Hooray for Soccer King "},
    {ActCode::Game_Racing, "32_Game_Racing", "All Together Car Racing"},
    {ActCode::Game_Space, "33_Game_Space", "Zoom Zoom Space Trip"},
    {ActCode::StoryFolio, "90_StoryFolio", "StoryFolio"},
    {ActCode::PhonemeIntro_Test, "94_PhonemeIntro_Test", kUnknown.name},
    {ActCode::RecogTest, "95_RecogTest", "Recog Test"},
    {ActCode::FModTest, "96_FModTest", "FMod Test"},
    {ActCode::ARTest, "97_ARTest", "AR Test"},
});

const Activity& Find(ActCode code) {
  const auto* found = std::ranges::find(kActivities, code, &Activity::code);
  return found == kActivities.end() ? kUnknown : *found;
}

}  // namespace

std::string ActName(ActCode code) { return Find(code).name; }

std::string ActSceneName(ActCode code) { return Find(code).scene; }

}  // namespace lyrabee::GLOBAL
