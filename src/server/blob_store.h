#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lyrabee::server {

/// The uploaded pictures and videos, as files below the data folder. A `path` is the decoded path of a
/// blob's address, such as "/upload/Profile/a.png"; one outside the two upload folders names no blob.
class BlobStore {
 public:
  /// `origin` is the server's address in this run.
  BlobStore(std::string data_folder, std::string origin);

  const std::string& Origin() const { return origin_; }

  static bool IsBlobPath(std::string_view path);
  std::optional<std::string> Read(std::string_view path) const;
  /// The blob is on the disk, whole, when this answers true.
  bool Write(std::string_view path, std::string_view content) const;

  /// An address as the tables hold it. Our own lose their origin, since the next run may have another port.
  std::string ToStored(const std::string& address) const;
  std::string ToAddress(const std::string& stored) const;

  /// False for what is no web address, and for one of ours that names no blob.
  bool MayBeFetched(const std::string& stored) const;
  /// Removes the blob, if the stored address is one of ours.
  void Remove(const std::string& stored) const;

 private:
  /// Empty when the stored address is not that of a blob of ours.
  std::string FileOf(const std::string& stored) const;

  std::string folder_;
  std::string origin_;
};

}  // namespace lyrabee::server
