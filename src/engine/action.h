#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/object.h"

namespace lyrabee {

/// A callback tied to an owner, and dropped when that owner is destroyed. There is no way to make one
/// without an owner. Calling an empty or dropped action does nothing.
///
///     Action<> done{this, [this] { AskNext(); }};
///     Action<int> picked{panel, &Panel::OnPick};
///     Action<> second{panel, &Panel::OnPick, 2};
template <class... Args>
class Action {
 public:
  Action() = default;
  Action(std::nullptr_t) {}

  /// `owner` is anything that points at an `Object`.
  template <class Owner, class Function>
    requires std::is_invocable_v<Function&, Args...>
  Action(const Owner& owner, Function function) : owner_(&*owner), function_(std::move(function)) {}

  /// Calls a method of the owner, with `bound` before the action's own arguments.
  template <class Owner, class Method, class... Bound>
    requires std::is_member_function_pointer_v<Method>
  Action(const Owner& owner, Method method, Bound... bound)
      : owner_(&*owner), function_([target = &*owner, method, bound...](Args... args) {
          (target->*method)(bound..., std::forward<Args>(args)...);
        }) {}

  void operator()(Args... args) const {
    if (!*this) return;
    const auto function = function_;  // The call may replace or free this action.
    function(std::forward<Args>(args)...);
  }

  /// Empties the action, then calls what it held.
  void RunOnce(Args... args) { std::exchange(*this, {})(std::forward<Args>(args)...); }

  explicit operator bool() const { return owner_.IsAlive(); }
  const Object* Owner() const { return owner_.Get(); }

 private:
  Ref<const Object> owner_;
  std::function<void(Args...)> function_;
};

}  // namespace lyrabee
