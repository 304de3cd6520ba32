#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders. Paths and contents are strings of bytes; nothing here throws.
namespace lyrabee::files {

bool IsFile(const std::string& path);
bool IsFolder(const std::string& path);

/// Nothing when `path` is not a readable regular file.
std::optional<std::string> Read(const std::string& path);

enum class Access { kEveryone, kOwnerOnly };
/// `kFlushed` survives a power cut; `kCached` only a crash, and suits what can be made again.
enum class Durability { kFlushed, kCached };

/// Writes under a temporary name and renames, making the folders on the way: a reader sees the old content or
/// the new, and a failure (which is logged) leaves the old.
[[nodiscard]] bool Write(const std::string& path, std::string_view content,
                         Durability durability = Durability::kFlushed, Access access = Access::kEveryone);
/// As safe as `Write`.
[[nodiscard]] bool Copy(const std::string& from, const std::string& to);
[[nodiscard]] bool Rename(const std::string& from, const std::string& to);

/// As `Write`, for a whole folder: `fill` is handed an empty folder beside `path`, which takes the place of
/// `path` only when `fill` answers true.
[[nodiscard]] bool WriteFolder(std::string path, const std::function<bool(const std::string& folder)>& fill);

bool MakeFolders(const std::string& path);
/// Removes a file, or a folder with all it holds. True when nothing is left.
bool Remove(const std::string& path);

/// Full paths, sorted by name; empty for a missing folder. Leftovers of an interrupted `Write` are not
/// listed.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

/// For "a/b.c.png": "b.c.png", "b.c", ".png" and "a".
std::string Name(std::string_view path);
std::string Stem(std::string_view path);
std::string Extension(std::string_view path);
std::string Parent(std::string_view path);

/// True when `relative`, put behind a folder, names something inside it.
bool StaysInside(std::string_view relative);

/// The path of something that is installed with the program: "assets/shell/kit/panda.svg", "fonts/Jua.ttf".
std::string Resource(std::string_view name);
/// The folder that holds the running program.
const std::string& ProgramFolder();

}  // namespace lyrabee::files
