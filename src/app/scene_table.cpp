/*
 * Registers the app's scenes with the engine by pairing a name with the function that builds the
 * scene; the function is passed on, not called here. Shell and sign-in scenes have constants for
 * names, while activities, games and songs get theirs from GLOBAL::ActSceneName, so code that
 * holds an ActCode can derive the same name. A new scene needs its header above and a Define line
 * below.
 */
#include "app/scene_table.h"

#include "activities/phoneme/phoneme_scene.h"
#include "activities/recog_lab/recog_lab_scene.h"
#include "activities/story_book/story_book_scene.h"
#include "activities/story_folio/story_folio_scene.h"
#include "activities/story_video/story_video_scene.h"
#include "activities/word_recognition/word_scene.h"
#include "core/account/global.h"
#include "engine/scenes.h"
#include "games/car_race/race_scene.h"
#include "games/dino/dino_scene.h"
#include "games/ice_island/ice_island_scene.h"
#include "games/rain/rain_scene.h"
#include "games/ski/ski_scene.h"
#include "games/soccer/soccer_scene.h"
#include "games/space/space_scene.h"
#include "games/train/train_scene.h"
#include "games/underwater/underwater_scene.h"
#include "shell/scenes/debug_launcher.h"
#include "shell/scenes/main_scene.h"
#include "shell/scenes/start_scenes.h"
#include "signin/auth/auth_layout.h"
#include "signin/profile/profile_layout.h"
#include "song/lab/lab_scenes.h"
#include "song/listen/listen_scene.h"
#include "song/performance/performance_scene.h"

namespace lyrabee {

void DefineScenes() {
  // The shell.
  Scenes::Define(kFirstScene, Container::BuildFirstScene);
  Scenes::Define(Container::kInitScene, Container::BuildInitScene);
  Scenes::Define(GLOBAL::SCENE_START, Container::BuildStartScene);
  // SCENE_LOAD and SCENE_LOADING are two scenes with different builders. Swapping them would still
  // compile.
  Scenes::Define(GLOBAL::SCENE_LOAD, Container::BuildLoadScene);
  Scenes::Define(GLOBAL::SCENE_LOADING, Container::BuildLoadingScene);
  Scenes::Define(GLOBAL::SCENE_EMPTY, Container::BuildEmptyScene);
  Scenes::Define(GLOBAL::SCENE_CONTAINER_MAIN, Container::BuildMainScene);
  // The registered name is the constant's value, "TestScene", so search for that text as well as
  // for the constant.
  Scenes::Define(kDebugLauncherScene, Container::BuildDebugLauncher);

  // Sign-in and profiles.
  Scenes::Define(GLOBAL::SCENE_LOGIN, Veltrano_Auth::BuildAuthScene);
  // The constant says avatar, but the builder is the profile scene's, and it sits in the shell's
  // namespace.
  Scenes::Define(GLOBAL::SCENE_AVATAR, Container::BuildProfileScene);

  // Activities.
  Scenes::Define(GLOBAL::ActSceneName(ActCode::PhonemeIntro), PhonemeIntro::BuildScene);
  // Codes and namespaces do not follow one pattern: WordRecog leads to ListenAndChoose,
  // Game_Ski_Jump to gameSki and Game_Space to SpaceInvaders. Look up the pair here before
  // renaming either side.
  Scenes::Define(GLOBAL::ActSceneName(ActCode::WordRecog), ListenAndChoose::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::RecogTest), BuildRecogTestScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::StoryApp), StoryApp::BuildStoryVideoScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::StoryBook), StoryBook::BuildStoryBookScene);
  // Not another name for StoryBook above: the folio has its own code, namespace and builder.
  Scenes::Define(GLOBAL::ActSceneName(ActCode::StoryFolio), StoryBookFolio::BuildStoryFolioScene);

  // Games.
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Underwater), UnderWater::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Dino), gameDino::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Ice_Island), IceLand::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Train), Train::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Rainy), Rainy::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Racing), Racing::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Ski_Jump), gameSki::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Space), SpaceInvaders::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::Game_Soccer), Soccer::BuildScene);

  // The song.
  Scenes::Define(GLOBAL::ActSceneName(ActCode::ListenPreform), ListenPreform::BuildScene);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::SongPreform), SongPreform::BuildScene);
  // This builder and the next differ by a few letters, so take care which code gets which.
  Scenes::Define(GLOBAL::ActSceneName(ActCode::ARTest), BuildRecordingLab);
  Scenes::Define(GLOBAL::ActSceneName(ActCode::FModTest), BuildRecorderLab);
}

}  // namespace lyrabee
