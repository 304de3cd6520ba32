/*
 * Keeps one time stamp for the app, on the unscaled clock, and measures from it.
 */
#include "engine/attention.h"

#include "engine/app.h"
#include "engine/time.h"

namespace lyrabee {

void Attention::Note() { App::Local<Attention>().noted_at_ = Time::UnscaledNow(); }

double Attention::SecondsSince() { return Time::UnscaledNow() - App::Local<Attention>().noted_at_; }

}  // namespace lyrabee
