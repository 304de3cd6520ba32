#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace lyrabee {

/// One value of each type, made on first use and kept until the set is cleared or goes. Each type's place
/// is fixed for the whole program, so that finding it costs an index.
class Locals {
 public:
  template <class T>
  T& Get() {
    static const std::size_t slot = slot_count_++;
    if (slot >= values_.size()) values_.resize(slot + 1);
    if (!values_[slot]) {
      auto made = std::make_shared<T>();  // May get other values, and so move the list.
      values_[slot] = std::move(made);
    }
    return *static_cast<T*>(values_[slot].get());
  }

  /// Lets go of every value. One that asks for another while it goes gets a new one, kept by the set.
  void Clear() { std::exchange(values_, {}); }

 private:
  static inline std::size_t slot_count_ = 0;

  std::vector<std::shared_ptr<void>> values_;
};

}  // namespace lyrabee
