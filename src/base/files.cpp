/*
 * Reads, replaces and lists files and folders, and finds what is installed beside the program. New
 * content is first built under a temporary name in the target's own folder and then renamed into
 * place, since a rename works only within one file system. The listing functions skip names with
 * that temporary prefix, so the writers and the listing must share it. Failures come back as
 * return values, through the error_code forms of the library calls.
 */
#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/log.h"

namespace lyrabee::files {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryPrefix = ".writing-";

// A single call may take only part of the content, so it goes on with the rest; a call that a
// signal interrupted is repeated. On failure errno is left for the caller's message.
bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

/// Makes a rename inside `folder` outlast a power cut.
void FlushFolder(const std::string& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

// A folder that cannot be opened gives an empty list. The sort is needed because a directory is
// read in no particular order.
std::vector<std::string> List(const std::string& folder, bool (*wanted)(const std::string&)) {
  std::vector<std::string> paths;
  std::error_code error;
  for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
       it.increment(error)) {
    std::string path = it->path().string();
    if (wanted(path) && !Name(path).starts_with(kTemporaryPrefix)) paths.push_back(std::move(path));
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

bool IsFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::string> Read(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool Write(const std::string& path, std::string_view content, Durability durability, Access access) {
  const std::string folder = Parent(path).empty() ? "." : Parent(path);
  MakeFolders(folder);
  std::string temporary = fmt::format("{}/{}XXXXXX", folder, kTemporaryPrefix);
  // The file is created readable and writable by its owner alone, so `kOwnerOnly` needs no further
  // step, and wider access is granted only once the content is complete.
  const int file = mkostemp(temporary.data(), O_CLOEXEC);
  const bool flush = durability == Durability::kFlushed;

  bool ok = file >= 0 && WriteAll(file, content);
  ok = ok && (access == Access::kOwnerOnly || fchmod(file, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0);
  // The content must reach the disk before the rename; otherwise a power cut could leave the final
  // name on a file whose data was never stored.
  ok = ok && (!flush || fsync(file) == 0);
  // The close stands first in the condition so that it also runs after an earlier step has failed.
  ok = (file < 0 || close(file) == 0) && ok;
  ok = ok && rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    log::Error("Cannot write {}: {}", path, std::strerror(errno));
    if (file >= 0) unlink(temporary.c_str());
    return false;
  }
  if (flush) FlushFolder(folder);
  return true;
}

bool Copy(const std::string& from, const std::string& to) {
  const auto content = Read(from);
  if (!content) log::Error("Cannot read {}", from);
  return content && Write(to, *content);
}

bool Rename(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) == 0) return true;
  log::Error("Cannot rename {} to {}: {}", from, to, std::strerror(errno));
  return false;
}

// After a successful exchange `fresh` holds the old folder, so the last Remove clears away the old
// content; after a failure it clears away the half-filled new one. `fill` must therefore not keep
// the path it is given.
bool WriteFolder(std::string path, const std::function<bool(const std::string& folder)>& fill) {
  if (path.ends_with('/')) path.pop_back();
  const std::string fresh = fmt::format("{}/{}{}", Parent(path), kTemporaryPrefix, Name(path));
  bool ok = Remove(fresh) && MakeFolders(fresh) && fill(fresh);
  // The exchange fails when there is nothing to replace, and on file systems that lack it.
  if (ok && renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
    ok = Remove(path) && Rename(fresh, path);
  }
  Remove(fresh);
  if (!ok) log::Error("Cannot write the folder {}", path);
  return ok;
}

// The library call reports false for a folder that was already there, so the answer comes from
// looking at the path afterwards.
bool MakeFolders(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  return IsFolder(path);
}

// A missing path is no error to remove_all and so counts as removed; WriteFolder relies on this
// for its first and last steps.
bool Remove(const std::string& path) {
  std::error_code error;
  fs::remove_all(path, error);
  return !error;
}

std::vector<std::string> ListFiles(const std::string& folder) { return List(folder, IsFile); }
std::vector<std::string> ListFolders(const std::string& folder) { return List(folder, IsFolder); }

std::string Name(std::string_view path) { return fs::path(path).filename().string(); }
std::string Stem(std::string_view path) { return fs::path(path).stem().string(); }
std::string Extension(std::string_view path) { return fs::path(path).extension().string(); }
std::string Parent(std::string_view path) { return fs::path(path).parent_path().string(); }

// Works on the text alone, without looking at the disk: "a/../b" becomes "b" and passes,
// "a/../../b" becomes "../b" and fails, and "a/.." becomes ".", the folder itself, which fails
// too.
bool StaysInside(std::string_view relative) {
  if (relative.find('\0') != relative.npos) return false;
  const fs::path normal = fs::path(relative).lexically_normal();
  return !normal.empty() && normal.is_relative() && *normal.begin() != ".." && normal != ".";
}

std::string Resource(std::string_view name) {
  // For a program in "/opt/x/bin" this is "/opt/x/share/lyrabee/". It is worked out once, at the
  // first call.
  static const std::string share = Parent(ProgramFolder()) + "/share/lyrabee/";
  return share + std::string(name);
}

const std::string& ProgramFolder() {
  static const std::string folder = [] {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().string();
  }();
  return folder;
}

}  // namespace lyrabee::files
