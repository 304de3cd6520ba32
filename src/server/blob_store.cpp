/*
 * Maps between upload paths, files on disk and the addresses kept in the tables. An address of
 * this server is stored with `kHere` in place of its origin; any other is stored unchanged.
 * `IsBlobPath` is the gate that a path passes before its file is touched, so a new method that
 * opens files must ask it too.
 */
#include "server/blob_store.h"

#include <array>

#include "base/files.h"

namespace lyrabee::server {
namespace {

constexpr std::array<std::string_view, 2> kUploadFolders{"/upload/SongPreform/", "/upload/Profile/"};

/// Stands in the tables for the server's own origin.
constexpr std::string_view kHere = "here:";

}  // namespace

BlobStore::BlobStore(std::string data_folder, std::string origin)
    : folder_(std::move(data_folder)), origin_(std::move(origin)) {}

bool BlobStore::IsBlobPath(std::string_view path) {
  for (const std::string_view folder : kUploadFolders) {
    if (!path.starts_with(folder)) continue;
    const std::string_view name = path.substr(folder.size());
    // A leading dot also covers "..", and the temporary name of an upload that is being written.
    return files::StaysInside(name) && !name.starts_with('.') && name.find('/') == std::string_view::npos;
  }
  return false;
}

std::optional<std::string> BlobStore::Read(std::string_view path) const {
  if (!IsBlobPath(path)) return std::nullopt;
  return files::Read(folder_ + std::string(path));
}

bool BlobStore::Write(std::string_view path, std::string_view content) const {
  return IsBlobPath(path) && files::Write(folder_ + std::string(path), content);
}

std::string BlobStore::ToStored(const std::string& address) const {
  // The slash keeps an origin that ends in :80 from matching an address at :8080. It stays in the
  // result, as in "here:/upload/Profile/a.png".
  return address.starts_with(origin_ + "/") ? std::string(kHere) + address.substr(origin_.size()) : address;
}

std::string BlobStore::ToAddress(const std::string& stored) const {
  return stored.starts_with(kHere) ? origin_ + stored.substr(kHere.size()) : stored;
}

bool BlobStore::MayBeFetched(const std::string& stored) const {
  // Only the scheme of a web address is looked at; nothing is fetched.
  return stored.starts_with("http://") || stored.starts_with("https://") || files::IsFile(FileOf(stored));
}

void BlobStore::Remove(const std::string& stored) const {
  if (const std::string file = FileOf(stored); !file.empty()) files::Remove(file);
}

std::string BlobStore::FileOf(const std::string& stored) const {
  if (!stored.starts_with(kHere)) return {};
  const std::string path = stored.substr(kHere.size());
  // Checked here because the stored text may have come from a request: "here:/upload/Profile/../x"
  // names no blob and gives an empty string.
  return IsBlobPath(path) ? folder_ + path : std::string();
}

}  // namespace lyrabee::server
