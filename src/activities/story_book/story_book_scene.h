/*
 * Declares the one call that builds the story activity under a node.
 */
#pragma once

namespace lyrabee {
class Node;
}

namespace lyrabee::StoryBook {

void BuildStoryBookScene(Node& scene);

}  // namespace lyrabee::StoryBook
