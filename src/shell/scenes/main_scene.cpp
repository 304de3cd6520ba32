/*
 * Fills a table from each main state to a screen's name and build function, then hands it to one
 * panel on a node that starts hidden. The build functions are only stored here, not called. The
 * order of the last steps matters: the panel's setup takes the music source, and the `ContainerUI`
 * takes the panel, so each must exist before the next.
 */
#include "shell/scenes/main_scene.h"

#include "engine/sounds.h"
#include "shell/account/screens.h"
#include "shell/scenes/act_map.h"
#include "shell/scenes/lesson_map.h"
#include "shell/scenes/main_map.h"
#include "shell/shelf/story_shelf.h"
#include "shell/widgets/song_gallery.h"

namespace lyrabee::Container {

void BuildMainScene(Node& scene) {
  std::map<Container_Main_State, Container_Panel_Main::Screen> screens;
  // The maps.
  screens[Container_Main_State::MainMap] = {"MainMap", BuildMainMap};
  screens[Container_Main_State::LessonMap] = {"LessonMap", BuildLessonMap};
  screens[Container_Main_State::ActMap] = {"ActMap", BuildActMap};

  // The account's screens.
  screens[Container_Main_State::Setting] = {"Setting", BuildSettings};
  screens[Container_Main_State::ScoreBoard] = {"ScoreBoard", BuildScoreBoard};
  screens[Container_Main_State::Rank] = {"Rank", BuildRanking};
  screens[Container_Main_State::Post] = {"Post", BuildPostBox};

  // The story shelf.
  screens[Container_Main_State::StoryBook] = {"Shelf", BuildStoryShelf};

  // The song gallery.
  screens[Container_Main_State::SongFolios] = {"SongGallery", BuildSongGallery};

  auto main = scene.Add("Main").Hidden();
  auto& music = main.Attach<AudioSource>();
  music.clip = Sound("common/music-map");
  music.loop = true;
  // The table is moved into the panel, so `screens` must not be read after this.
  auto& panel = main.Attach<Container_Panel_Main>({.screens = std::move(screens), .audioSource = music});
  scene.Attach<ContainerUI>({.arPanels = {panel}});
}

}  // namespace lyrabee::Container
