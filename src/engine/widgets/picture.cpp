/*
 * Sizes nodes from their art and draws art or a plain colour into the node's rectangle. Containing
 * reduces the drawn size, while covering narrows the source.
 */
#include "engine/widgets/picture.h"

#include "engine/canvas.h"

namespace lyrabee {

void Picture::SetArt(Art art) {
  setup_.art = std::move(art);
  if (GetNode().Size() == Vec2{}) SetSizeFromArt();
}

void Picture::Draw(Canvas& canvas) const {
  const Rect box = Canvas::FromNode(GetNode().LocalRect());
  if (!setup_.art || box.Empty() || fill_amount_ == 0) return;

  Vec2 size = box.Size();
  Rect source = texture_rect_;
  const Vec2 art = setup_.art.Size();
  if (setup_.fit == Fit::kContain) size = art * std::min(size.x / art.x, size.y / art.y);
  if (setup_.fit == Fit::kCover) {
    const Vec2 covering = art * std::max(size.x / art.x, size.y / art.y);
    // Art of 200 by 100 in a box of 100 by 100 shows the middle half of its width.
    source = Rect::Around(source.Centre(), source.Size() * Vec2{size.x / covering.x, size.y / covering.y});
  }
  // Drawn around the origin and moved afterwards, so that the flip mirrors it in place.
  canvas.Draw(platform::DrawPicture{setup_.art.Artwork(), Rect::Around({}, size), source, Tint(),
                                    setup_.slice, setup_.slice_scale, fill_amount_, fill_from_},
              Affine::Translation(box.Centre()) * Affine::Scaling(flip_));
}

void Swatch::Draw(Canvas& canvas) const {
  canvas.Draw(platform::DrawRect{Canvas::FromNode(GetNode().LocalRect()), Tint(), corner_radius_});
}

}  // namespace lyrabee
