#pragma once

#include <string>
#include <vector>

#include "authoring/lesson/course.h"
#include "authoring/sounds/recipe.h"

namespace lyrabee::authoring {

/// Writes each recipe's sound to `folder`/<name>.mp3, by way of the cache.
void WriteSounds(const std::vector<Recipe>& recipes, const std::string& folder, const std::string& cache);

/// Writes what ships inside the app below `share`: the sounds of every sounds.toml under `assets`, and the
/// phoneme, feedback and praise tables with their voices. Throws `SourceError`.
void WriteResources(const Course& course, const std::string& assets, const std::string& share,
                    const std::string& cache);

}  // namespace lyrabee::authoring
