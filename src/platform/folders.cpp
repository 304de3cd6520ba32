/*
 * Works out where the user's data, cache and settings and the installed resources lie. XdgFolder
 * takes an XDG variable or a default below the home folder and adds the app's name; Below puts
 * data and cache under one given root instead.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/files.h"

namespace lyrabee::platform {
namespace {

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  const passwd* user = getpwuid(getuid());
  return user != nullptr ? user->pw_dir : ".";
}

/// By the XDG rules a variable counts only when it holds an absolute path.
std::string XdgFolder(const char* variable, const char* below_home) {
  const char* value = std::getenv(variable);
  // With HOME at /home/bee and no XDG_CACHE_HOME, the cache is /home/bee/.cache/lyrabee.
  return (value != nullptr && *value == '/' ? std::string(value) : HomeFolder() + below_home) + "/lyrabee";
}

std::string ResourceFolder() { return files::Parent(files::Resource("")); }

}  // namespace

Folders Folders::OfUser() {
  return {.data = XdgFolder("XDG_DATA_HOME", "/.local/share"),
          .cache = XdgFolder("XDG_CACHE_HOME", "/.cache"),
          .resources = ResourceFolder()};
}

Folders Folders::Below(const std::string& root) {
  std::error_code error;
  const auto cache = (std::filesystem::absolute(root, error) / "cache").lexically_normal();
  // Taking the parent of the cache drops a slash that ended the root.
  return {.data = cache.parent_path().string(), .cache = cache.string(), .resources = ResourceFolder()};
}

std::string UserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", "/.config"); }

}  // namespace lyrabee::platform
