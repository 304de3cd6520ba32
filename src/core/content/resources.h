#pragma once

#include <string>
#include <string_view>

namespace lyrabee::Container {

/// The file of a resource that ships with the app: "Phoneme/PhonemeData" and ".json".
std::string ResourcePath(std::string_view name, std::string_view extension);

}  // namespace lyrabee::Container
