#pragma once

namespace lyrabee::Container {

/// The languages of the interface. End is their count.
enum class LanguageType { Eng, Kor, End };

}  // namespace lyrabee::Container
