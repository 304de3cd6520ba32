#include "platform/drawing/damage.h"

#include <QtMath>
#include <span>
#include <vector>

namespace lyrabee::platform {
namespace {

/// How far ahead among the old steps a new one looks for its match; beyond that it counts as new.
constexpr int kLookAhead = 16;
/// Beyond this many changed steps, the rest are taken together as their outline, which is cheaper to work
/// with than a region of hundreds of pieces.
constexpr std::size_t kMaxPieces = 64;
/// Taking in a step's rows may meet further steps; after this many rounds whole rows are taken.
constexpr int kMaxReaches = 8;

bool operator==(const Shape& a, const Shape& b) {
  return a.rect == b.rect && a.to_target == b.to_target && a.corner_radius == b.corner_radius &&
         a.ellipse == b.ellipse && a.sweep == b.sweep;
}

/// Whether two steps paint the same pixels, given equal pixels below them. A clip's content is compared
/// apart.
bool Same(const PaintStep& a, const PaintStep& b) {
  if (a.bounds != b.bounds || a.opacity != b.opacity || a.what.index() != b.what.index()) return false;
  if (const auto* placed = std::get_if<PlacedRaster>(&a.what)) {
    const auto& other = std::get<PlacedRaster>(b.what);
    return placed->raster == other.raster && placed->to_target == other.to_target;
  }
  if (const auto* fill = std::get_if<FillStep>(&a.what)) {
    const auto& other = std::get<FillStep>(b.what);
    return fill->color == other.color && fill->shape == other.shape;
  }
  if (const auto* mesh = std::get_if<MeshStep>(&a.what)) {
    const auto& other = std::get<MeshStep>(b.what);
    return mesh->raster == other.raster && mesh->to_target == other.to_target &&
           mesh->mesh->triangles == other.mesh->triangles;
  }
  return std::get<BeginClipStep>(a.what).shape == std::get<BeginClipStep>(b.what).shape;
}

/// Whether the step's pixels depend on where its rows are cut short. Qt samples a stretched or turned
/// picture along each row from where the row begins, and rasterises an antialiased outline a little
/// differently when it is clipped; so a change that meets such a step takes in the step's whole rows.
bool IsCutSensitive(const PaintStep& step) {
  if (const auto* placed = std::get_if<PlacedRaster>(&step.what)) {
    const QTransform& to_target = placed->to_target;
    return to_target.type() > QTransform::TxTranslate || to_target.dx() != std::round(to_target.dx()) ||
           to_target.dy() != std::round(to_target.dy());
  }
  if (const auto* fill = std::get_if<FillStep>(&step.what)) return !fill->shape.IsUprightRect();
  if (const auto* clip = std::get_if<BeginClipStep>(&step.what)) return !clip->shape.IsUprightRect();
  return true;  // a mesh
}

/// Halves at a time: adding pieces one by one to a region of many costs more with each.
QRegion UnionOf(std::span<const QRect> pieces) {
  if (pieces.size() <= 1) return pieces.empty() ? QRegion() : QRegion(pieces.front());
  const std::size_t half = pieces.size() / 2;
  return UnionOf(pieces.first(half)) | UnionOf(pieces.subspan(half));
}

/// The step after `index` that is not inside it.
std::size_t Next(const PaintPlan& plan, std::size_t index) {
  const auto* clip = std::get_if<BeginClipStep>(&plan[index].what);
  return clip != nullptr ? clip->end : index + 1;
}

/// Matches the steps of one level of both plans in order, and goes into the clips that match.
class Comparison {
 public:
  Comparison(const PaintPlan& before, const PaintPlan& now) : before_(before), now_(now) {}

  QRegion Changes() && {
    Level(0, before_.size(), 0, now_.size());
    return UnionOf(pieces_) + outline_;
  }

 private:
  void Level(std::size_t old_begin, std::size_t old_end, std::size_t new_begin, std::size_t new_end) {
    std::size_t old_step = old_begin;
    for (std::size_t step = new_begin; step < new_end; step = Next(now_, step)) {
      std::size_t match = old_step;
      for (int tries = 0; match < old_end && !Same(before_[match], now_[step]); ++tries) {
        match = tries < kLookAhead ? Next(before_, match) : old_end;
      }
      if (match >= old_end) {
        Add(now_[step].bounds);
        // The old step that waits for its match may have changed too. If none of the next new steps matches
        // it, it goes, so that a long run of changes does not leave all that follows it unmatched.
        if (old_step < old_end && !MatchesAhead(before_[old_step], Next(now_, step), new_end)) {
          Add(before_[old_step].bounds);
          old_step = Next(before_, old_step);
        }
        continue;
      }
      for (; old_step != match; old_step = Next(before_, old_step)) Add(before_[old_step].bounds);
      if (const auto* clip = std::get_if<BeginClipStep>(&now_[step].what)) {
        Level(match + 1, std::get<BeginClipStep>(before_[match].what).end, step + 1, clip->end);
      }
      old_step = Next(before_, match);
    }
    for (; old_step < old_end; old_step = Next(before_, old_step)) Add(before_[old_step].bounds);
  }

  bool MatchesAhead(const PaintStep& old, std::size_t from, std::size_t new_end) const {
    for (int tries = 0; from < new_end && tries < kLookAhead; ++tries, from = Next(now_, from)) {
      if (Same(old, now_[from])) return true;
    }
    return false;
  }

  void Add(const QRect& bounds) {
    if (bounds.isEmpty()) return;
    if (pieces_.size() < kMaxPieces) {
      pieces_.push_back(bounds);
    } else {
      outline_ |= bounds;
    }
  }

  const PaintPlan& before_;
  const PaintPlan& now_;
  std::vector<QRect> pieces_;
  QRect outline_;
};

}  // namespace

PaintedFrame::PaintedFrame(PaintPlan plan) : plan_(std::move(plan)) {
  for (PaintStep& step : plan_) {
    if (auto* mesh = std::get_if<MeshStep>(&step.what)) mesh->mesh = &meshes_.emplace_back(*mesh->mesh);
  }
}

QRegion ChangedArea(const PaintedFrame& before, const PaintPlan& now, qint64 enough,
                    std::size_t painted_from) {
  QRegion changed = Comparison(before.Plan(), now).Changes();
  if (changed.isEmpty() || AreaOf(changed) > enough) return changed;
  std::vector<QRect> sensitive;
  for (std::size_t index = std::min(painted_from, now.size()); index < now.size(); ++index) {
    const PaintStep& step = now[index];
    if (!step.bounds.isEmpty() && IsCutSensitive(step)) sensitive.push_back(step.bounds);
  }
  // Each round looks only at what the last one added: the rows that the rest met are taken already.
  QRegion added = changed;
  for (int round = 0; round < kMaxReaches; ++round) {
    std::vector<QRect> reached;
    for (const QRect& bounds : sensitive) {
      if (!added.intersects(bounds)) continue;
      for (const QRect& met : added& bounds) {
        reached.emplace_back(bounds.left(), met.top(), bounds.width(), met.height());
      }
    }
    added = UnionOf(reached) - changed;
    if (added.isEmpty()) return changed;
    changed += added;
    if (AreaOf(changed) > enough) return changed;
  }
  // Still reaching: the rows from the left edge to beyond all that they could meet.
  int right = changed.boundingRect().right();
  for (const QRect& bounds : sensitive) right = std::max(right, bounds.right());
  QRegion rows;
  for (const QRect& piece : changed) rows += QRect(QPoint(0, piece.top()), QPoint(right, piece.bottom()));
  return rows;
}

std::size_t SameSteps(const PaintPlan& before, const PaintPlan& now) {
  // A clip must also hold the same steps.
  const auto alike_at = [&](std::size_t index) {
    return Same(before[index], now[index]) && Next(before, index) == Next(now, index);
  };
  std::size_t alike = 0;
  while (alike < std::min(before.size(), now.size()) && alike_at(alike)) ++alike;
  return OutsideClips(now, alike);
}

std::optional<std::size_t> EndOfKept(const PaintPlan& kept, const PaintPlan& now) {
  if (kept.empty()) return std::nullopt;
  const PaintStep& last = kept.back();
  const std::size_t end = kept.size();
  // The nearest first, on either side; a clip's steps are never the last of a run outside clips.
  for (std::size_t away = 0; away <= kLookAhead; ++away) {
    for (const std::size_t candidate : {end + away, end - std::min(away, end)}) {
      if (candidate == 0 || candidate > now.size() || !Same(now[candidate - 1], last)) continue;
      if (OutsideClips(now, candidate) == candidate) return candidate;
    }
  }
  return std::nullopt;
}

std::size_t OutsideClips(const PaintPlan& plan, std::size_t index) {
  std::size_t outside = 0;
  for (std::size_t step = 0; step < plan.size() && Next(plan, step) <= index; step = Next(plan, step)) {
    outside = Next(plan, step);
  }
  return outside;
}

qint64 AreaOf(const QRegion& region) {
  qint64 area = 0;
  for (const QRect& rect : region) area += qint64{rect.width()} * rect.height();
  return area;
}

}  // namespace lyrabee::platform
