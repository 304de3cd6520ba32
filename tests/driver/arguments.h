#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "driver/visible_nodes.h"

namespace lyrabee::driver {

/// The words of one command, taken from left to right. What is missing or malformed is a `Failure`.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool Empty() const { return rest_.empty(); }
  /// Fails when words are left over.
  void End() const;

  /// Up to the next blank; or, in quotes, with \", \\ and \n.
  std::string Word();
  /// Takes the next word only if it is this one.
  bool Skip(std::string_view word);
  /// All that is left, without the quotes around it if it has any.
  std::string Rest();
  double Number();
  int Integer();
  /// A duration that may be left out.
  double Seconds(double fallback) { return Empty() ? fallback : Seconds(); }
  double Seconds();
  /// `x,y`, `"text"`, `@picture` or the end of a path. A blank in a path is written `\ `.
  Target TakeTarget();

 private:
  std::string rest_;
};

}  // namespace lyrabee::driver
