/*
 * Declares the builder that fills a node with the story film's screen.
 */
#pragma once

namespace lyrabee {
class Node;
}

namespace lyrabee::StoryApp {

void BuildStoryVideoScene(Node& scene);

}  // namespace lyrabee::StoryApp
