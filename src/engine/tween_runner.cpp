/*
 * Works out each tween's progress from its start time and the current clock, instead of adding up
 * steps. `Start` sets the start time past the delay; `Update` shows the values first, then runs
 * the completions, then drops what is no longer live. Completions come last because they may
 * cancel, destroy or start other tweens.
 */
#include "engine/tween_runner.h"

#include <optional>

#include "engine/time.h"

namespace lyrabee {
namespace {

double Now(const TweenState& tween) { return tween.options.unscaled ? Time::UnscaledNow() : Time::Now(); }

void Show(TweenState& tween, int pass, double share) {
  if (!tween.begin) return;
  if (!tween.apply) tween.apply = tween.begin();
  // Odd passes run back: in pass 1, a share of 0.25 shows 0.75 of the way. Two passes thus end at
  // the start value.
  const bool backwards = tween.options.ping_pong && pass % 2 == 1;
  tween.apply(Eased(tween.options.ease, static_cast<float>(backwards ? 1 - share : share)));
}

/// Returns by how many seconds the tween is past its end, once it is.
std::optional<double> Advance(TweenState& tween) {
  const double elapsed = Now(tween) - tween.start_time + Time::kTolerance;
  if (elapsed < 0) return std::nullopt;

  const int passes = std::max(tween.options.passes, 1);
  // A tween without length cannot repeat forever; it ends after one pass.
  const bool endless = tween.options.passes == tween::kForever && tween.seconds > 0;
  if (const double overdue = elapsed - tween.seconds * passes; !endless && overdue >= 0) {
    Show(tween, passes - 1, 1);
    return overdue;
  }
  // Removes the tolerance again, so that values do not run ahead. `seconds` is above 0 here, as a
  // zero length has returned above. With 0.5 seconds a pass, 0.6 elapsed gives 1.2: pass 1, share
  // 0.2.
  const double progress = std::max(elapsed - Time::kTolerance, 0.0) / tween.seconds;
  Show(tween, static_cast<int>(progress), progress - std::floor(progress));
  return std::nullopt;
}

void Complete(TweenState& tween) {
  // An earlier completion in the same update may have ended this tween.
  if (!tween.IsLive()) return;
  // Set before the action, which then sees the tween as no longer running.
  tween.ended = true;
  tween.options.then();
}

}  // namespace

Tween TweenRunner::Start(TweenState state) {
  state.seconds = std::max(state.seconds, 0.0);
  state.start_time = Now(state) + state.options.delay;
  // Without a delay the start value is read now, not at the next update. A zero length also
  // completes here, and the caller gets an empty handle.
  if (state.begin && state.options.delay <= 0) {
    state.apply = state.begin();
    if (state.seconds == 0) {
      Advance(state);
      Complete(state);
      return {};
    }
  }
  return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(state))));
}

void TweenRunner::Update() {
  struct Finished {
    TweenState* tween;
    long ticks_overdue;
  };
  std::vector<Finished> finished;

  // An apply function may start tweens, so the count is fixed and the list indexed.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    const float delta = Time::Delta(tween.options.unscaled);
    if (!tween.IsLive() || delta == 0) continue;
    if (tween.paused) {
      // Moves the start along with the clock, so progress stands still.
      tween.start_time += delta;
    } else if (const auto overdue = Advance(tween)) {
      finished.push_back({&tween, std::lround(*overdue / Time::kTolerance)});
    }
  }

  // The tween that ended earliest completes first: 0.01 seconds overdue is 1000 ticks and goes
  // before 0.004, which is 400. Whole ticks make ends that differ by rounding equal, and those
  // keep their order of creation.
  std::stable_sort(finished.begin(), finished.end(),
                   [](const Finished& a, const Finished& b) { return a.ticks_overdue > b.ticks_overdue; });
  for (const Finished& entry : finished) Complete(*entry.tween);
  std::erase_if(tweens_, [](const auto& tween) { return !tween->IsLive(); });
}

}  // namespace lyrabee
