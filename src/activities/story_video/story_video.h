#pragma once

#include "core/content/movie_play_manager.h"

namespace lyrabee::StoryApp {

/// Plays the lesson's story as a film with English captions. Reaching its end earns a point.
class StoryApp_UI : public Component {
 public:
  struct Setup {
    Ref<MoviePlayManager> movieManager;
  };

  explicit StoryApp_UI(Setup setup) : movieManager(std::move(setup.movieManager)) {}

 protected:
  void OnStart() override;

 private:
  void OnNext();

  Ref<MoviePlayManager> movieManager;
};

}  // namespace lyrabee::StoryApp
