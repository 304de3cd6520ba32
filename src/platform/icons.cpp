/*
 * Finds an icon by name in one of two JSON collections and wraps its markup in an SVG document.
 * The first request for a collection scans its whole file once and keeps a map from names to byte
 * offsets. Each lookup then reopens the file, seeks to the entry and parses that entry alone.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <fstream>

#include "base/files.h"
#include "base/log.h"
#include "platform/vector_image.h"

namespace lyrabee::platform {
namespace {

/// One installed Iconify collection. Noto's file has 25 MB, too much to parse or to keep, so only the place
/// of each entry is noted; that relies on the files' layout of one key a line, indented with tabs.
class IconFile {
 public:
  IconFile(const std::string& name, int canvas)
      : path_(files::Resource("icons/" + name + ".json")), canvas_(canvas) {
    constexpr std::string_view kEntryStart = "\t\t\"";
    std::ifstream file(path_);
    std::streamoff offset = 0;
    for (std::string line; std::getline(file, line);) {
      // The newline that `getline` drops is counted back in. Skipped lines count too, so the
      // offset noted is the start of the line after the entry's opening one.
      offset += std::ssize(line) + 1;
      if (!line.starts_with(kEntryStart) || !line.ends_with('{')) continue;
      entries_.emplace(line.substr(kEntryStart.size(), line.rfind('"') - kEntryStart.size()), offset);
    }
    if (entries_.empty()) log::Error("No icons in {}", path_);
  }

  VectorImage Find(std::string_view name) const {
    QJsonObject entry = Entry(name);
    // An alias has no body and names its parent instead. One such step is followed.
    if (entry.contains("parent")) entry = Entry(entry["parent"].toString().toStdString());
    if (!entry.contains("body")) return {};
    const std::string side = std::to_string(canvas_);
    return VectorImage::FromText(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" color="#FFF" )"
        R"(viewBox="0 0 )" +
        side + " " + side + R"(">)" + entry["body"].toString().toStdString() + "</svg>");
  }

 private:
  QJsonObject Entry(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return {};
    std::ifstream file(path_);
    file.seekg(found->second);
    std::string json = "{";
    // The entry's closing brace has two tabs, so it ends the loop and is put back below, without
    // the comma that may follow it.
    for (std::string line; std::getline(file, line) && line.starts_with("\t\t\t");) json += line;
    return QJsonDocument::fromJson(QByteArray::fromStdString(json + "}")).object();
  }

  std::string path_;
  int canvas_;
  std::map<std::string, std::streamoff, std::less<>> entries_;
};

}  // namespace

VectorImage FindIcon(IconSet set, std::string_view name) {
  if (set == IconSet::kNoto) {
    static const IconFile kNoto("noto", 128);
    return kNoto.Find(name);
  }
  static const IconFile kMingCute("mingcute", 24);
  return kMingCute.Find(name);
}

}  // namespace lyrabee::platform
