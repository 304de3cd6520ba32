#pragma once

#include <dlfcn.h>

#include <string>

namespace lyrabee::platform {

/// A shared library that is loaded when first needed, and stays. FFmpeg's filters and devices bring
/// eighty more libraries with them, which would nearly double the time to the first picture.
class LateLibrary {
 public:
  LateLibrary(const std::string& name, int major_version)
      : handle_(dlopen((name + ".so." + std::to_string(major_version)).c_str(), RTLD_LAZY)) {}

  explicit operator bool() const { return handle_ != nullptr; }

  template <class Function>
  Function* Find(const char* name) const {
    return reinterpret_cast<Function*>(dlsym(handle_, name));
  }

 private:
  void* handle_;
};

/// The library's function of that name, with the type that its header declares.
#define LYRABEE_LATE(library, function) (library).Find<decltype(function)>(#function)

}  // namespace lyrabee::platform
