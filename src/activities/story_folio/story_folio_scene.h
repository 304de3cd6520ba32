/*
 * Declares the builder that fills a scene with the story folio.
 */
#pragma once

namespace lyrabee {
class Node;
}

namespace lyrabee::StoryBookFolio {

void BuildStoryFolioScene(Node& scene);

}  // namespace lyrabee::StoryBookFolio
