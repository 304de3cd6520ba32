#pragma once

#include <map>

#include "engine/app.h"
#include "engine/locals.h"
#include "engine/node.h"

namespace lyrabee {

/// Changes between the named scenes. A scene is a function that builds nodes; they wake when it is through.
class Scenes {
 public:
  static void Define(std::string name, Template build);
  static bool IsDefined(std::string_view name);

  /// Replaces the scene at the start of the next frame. Loads apply in the order asked; a name that is not
  /// defined is logged and gives an empty scene.
  static void Load(std::string name);
  static bool IsLoading();
  /// `Load`, for a routine that outlives the scene and waits until the new one stands.
  static Wait Loaded(std::string name);

  static const std::string& ActiveName();
  /// The node that the active scene was built into; the app's root before the first load.
  static Node& ActiveRoot();

  /// The active scene's one `T`, made on first use: what all the scene's objects of a kind share, such as
  /// the words that its ships deal out among themselves. The next scene starts without it.
  template <class T>
  static T& Local() {
    return App::Local<Scenes>().locals_.template Get<T>();
  }

 private:
  friend class App;

  std::vector<std::string> TakeRequests() { return std::exchange(requests_, {}); }
  void Unload();
  void Build(const std::string& name);

  std::map<std::string, Template, std::less<>> table_;
  std::vector<std::string> requests_;
  std::string active_name_;
  Ref<Node> active_root_;
  Locals locals_;
  int asked_count_ = 0;
  int built_count_ = 0;
};

}  // namespace lyrabee
