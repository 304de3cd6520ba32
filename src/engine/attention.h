#pragma once

namespace lyrabee {

/// When the app last did something that somebody may be watching or answering: a touch, a key, a new
/// scene, a sound that plays (other than music that loops), a film or a camera picture. What only idles on a
/// screen rests once this lies long enough back.
class Attention {
 public:
  static void Note();
  /// Unscaled seconds since the last `Note`, or since the app began.
  static double SecondsSince();

 private:
  double noted_at_ = 0;
};

}  // namespace lyrabee
