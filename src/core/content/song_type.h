#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lyrabee::Container {

/// A song's genre. End also stands for no genre.
enum class SongType { EDM, Rock, Hiphop, Jazz, Reggae, Classic, Marching, Country, End };

inline constexpr std::array kAllSongTypes = {SongType::EDM,      SongType::Rock,   SongType::Hiphop,
                                             SongType::Jazz,     SongType::Reggae, SongType::Classic,
                                             SongType::Marching, SongType::Country};

/// The genre's name in file names and keys, where Hiphop is "Hip"; empty for End.
std::string GetSongTypeString(SongType type);
/// End for anything but the exact name of a genre.
SongType ConvertSongType(std::string_view str_type);

}  // namespace lyrabee::Container
