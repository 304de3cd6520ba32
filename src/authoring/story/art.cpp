/*
 * Finds a course's drawings and cast by name. The constructor reads the clips and cast.toml,
 * checks the entries one after another and throws at the end if there were faults, so a finished
 * Art has a voice and a drawing file for each member. After that nothing in it changes: the other
 * methods are const, and those that return a course drawing load it anew on each call.
 */
#include "authoring/story/art.h"

#include "authoring/source_table.h"
#include "base/files.h"

namespace lyrabee::authoring {

Art::Art(const std::string& course) : folder_(course + "/art") {
  clips_ = Json::Parse(ReadOrThrow(folder_ + "/cast/cast.clips.json")).value_or(Json());
  Faults faults(course + "/cast.toml");
  const SourceTable file(faults);
  for (const std::string& name : file.Keys()) {
    const auto entry = file.Table(name);
    if (!entry) continue;
    const auto voice = VoiceNamed(entry->Text("voice").text);
    if (!voice || !files::IsFile(FileOf("cast", name)))
      faults.Add(entry->Line(), "'{}' needs a voice and a drawing", name);
    // The man's voice fills in for an unknown one only until the loop ends, as the fault added
    // above then makes ThrowIfAny throw.
    cast_[name] = {.voice = voice.value_or(Voice::kMan),
                   .head_top = static_cast<float>(entry->Number("head_top", 130, 0, Puppet::kFeet.y)),
                   .hands = static_cast<float>(entry->Number("hands", 600, 0, Puppet::kFeet.y))};
    entry->RejectUnreadKeys();
  }
  faults.ThrowIfAny();
}

platform::VectorImage Art::Picture(const std::string& name) const {
  const platform::VectorImage own = platform::VectorImage::Load(FileOf("props", name));
  return own ? own : platform::FindIcon(platform::IconSet::kNoto, name);
}

Art::Prop Art::PropNamed(const std::string& name) const {
  const platform::VectorImage image = Picture(name);
  return {image, image.InkBounds()};
}

bool Art::HasBackdrop(const std::string& name) const { return files::IsFile(FileOf("backdrops", name)); }

platform::VectorImage Art::Backdrop(const std::string& name) const {
  return platform::VectorImage::Load(FileOf("backdrops", name));
}

// The pointer leads into cast_, so it is valid only as long as this Art.
const Art::CastMember* Art::Member(const std::string& name) const {
  const auto found = cast_.find(name);
  return found == cast_.end() ? nullptr : &found->second;
}

Puppet Art::PuppetNamed(const std::string& name) const {
  return {platform::VectorImage::Load(FileOf("cast", name)), clips_};
}

std::string Art::FileOf(std::string_view kind, const std::string& name) const {
  return fmt::format("{}/{}/{}.svg", folder_, kind, name);
}

}  // namespace lyrabee::authoring
