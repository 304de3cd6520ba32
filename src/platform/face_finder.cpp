/*
 * Finds one face in a picture, with its tilt, by OpenCV's cascade detectors. Find searches the
 * whole grey picture for a rough box, while Follow starts from an earlier face; both hand their
 * guess to Models::Examine. That cuts an upright, scaled patch around the guess, looks there for
 * the face and its eyes, and maps them back to picture pixels. The detectors are loaded on the
 * first non-empty picture and kept.
 */
#include "platform/face_finder.h"

#include <algorithm>
#include <vector>

#include <opencv2/imgproc.hpp>
#include <opencv2/objdetect.hpp>

#include "base/log.h"

namespace lyrabee::platform {
namespace {

constexpr double kScaleStep = 1.1;
constexpr int kLeastNeighbours = 2;
constexpr int kBiggestOnly = cv::CASCADE_FIND_BIGGEST_OBJECT | cv::CASCADE_SCALE_IMAGE;
constexpr float kSmallestFace = 0.15F;  // Of the picture's width.

// A face is examined in a square patch, turned upright and scaled to this width in its middle.
constexpr int kPatchFaceWidth = 160;
// A centred face of 160 pixels leaves 80 on each side, the room in which it may have moved.
constexpr int kPatchSize = 2 * kPatchFaceWidth;
// How much a followed face may shrink from one picture to the next.
constexpr float kLeastFollowedWidth = 0.7F * kPatchFaceWidth;

// In shares of the box that the detector draws around a face.
constexpr Vec2 kUsualLeftEye{0.31, 0.39};
constexpr Vec2 kUsualRightEye{0.69, 0.39};
constexpr float kEyeSearchSize = 0.44F;
constexpr float kSmallestEye = 0.14F;

cv::Mat Gray(const Image& picture) {
  // Wraps the picture's own pixels without a copy. cvtColor only reads them, and its result has
  // memory of its own.
  const cv::Mat colour(picture.Height(), picture.Width(), CV_8UC4,
                       const_cast<std::uint8_t*>(picture.Pixels()),
                       static_cast<std::size_t>(picture.Stride()));
  cv::Mat gray;
  cv::cvtColor(colour, gray, cv::COLOR_BGRA2GRAY);
  return gray;
}

Rect ToRect(const cv::Rect2f& box) { return {box.x, box.y, box.width, box.height}; }

/// The biggest thing that `detector` knows within `area` of the picture.
std::optional<Rect> Detect(cv::CascadeClassifier& detector, const cv::Mat& gray, const Rect& area,
                           float smallest) {
  // OpenCV accepts only a window inside the picture. An area wholly outside becomes empty and
  // finds nothing.
  const cv::Rect window =
      cv::Rect(cv::Rect2f(area.x, area.y, area.width, area.height)) & cv::Rect({}, gray.size());
  if (detector.empty() || window.empty()) return std::nullopt;
  cv::Mat equalised;
  cv::equalizeHist(gray(window), equalised);
  std::vector<cv::Rect> found;
  const int least = cvRound(smallest);
  detector.detectMultiScale(equalised, found, kScaleStep, kLeastNeighbours, kBiggestOnly, {least, least});
  if (found.empty()) return std::nullopt;
  // The boxes found count from the window's corner, so that corner is added back.
  return ToRect(*std::ranges::max_element(found, {}, &cv::Rect::width) + window.tl());
}

Vec2 PointOf(const Rect& box, Vec2 shares) { return box.Min() + box.Size() * shares; }

// Puts the sides on the line through the eyes. Eyes at (100, 50) and (140, 50) with a width of 100
// give sides at (70, 50) and (170, 50).
Face MakeFace(Vec2 left_eye, Vec2 right_eye, float width) {
  const Vec2 middle = Lerp(left_eye, right_eye, 0.5F);
  const Vec2 half = (right_eye - left_eye).Normalized() * (width / 2);
  return {middle - half, middle + half, left_eye, right_eye};
}

Face UsualFace(const Rect& box) {
  return MakeFace(PointOf(box, kUsualLeftEye), PointOf(box, kUsualRightEye), box.width);
}

/// Maps the pixels of the face's upright patch to the picture's.
Affine PatchToPicture(const Face& face) {
  const Vec2 across = face.right_side - face.left_side;
  const float scale = across.Length() / kPatchFaceWidth;
  const Rect box = Rect::Around(Vec2{kPatchSize, kPatchSize} / 2, {kPatchFaceWidth, kPatchFaceWidth});
  // Works from right to left: the usual midpoint of the eyes, (160, 142.4) in the patch, goes to
  // the origin, is scaled and turned, and lands on the face's own midpoint.
  return Affine::Translation(Lerp(face.left_eye, face.right_eye, 0.5F)) *
         Affine::Rotation(Degrees(std::atan2(across.y, across.x))) * Affine::Scaling({scale, scale}) *
         Affine::Translation(-PointOf(box, Lerp(kUsualLeftEye, kUsualRightEye, 0.5F)));
}

}  // namespace

struct FaceFinder::Models {
  std::optional<Face> Examine(const cv::Mat& gray, const Face& guess) {
    const Affine place = PatchToPicture(guess);
    cv::Mat patch;
    // The matrix already leads from patch to picture; without WARP_INVERSE_MAP OpenCV would invert
    // it first.
    cv::warpAffine(gray, patch, cv::Matx23f(place.a, place.c, place.tx, place.b, place.d, place.ty),
                   {kPatchSize, kPatchSize}, cv::INTER_LINEAR | cv::WARP_INVERSE_MAP, cv::BORDER_REPLICATE);
    // Fails when the face is narrower than 112 patch pixels, 70% of the guess.
    const auto box = Detect(faces, patch, {0, 0, kPatchSize, kPatchSize}, kLeastFollowedWidth);
    if (!box) return std::nullopt;

    Face face = UsualFace(*box);
    const auto find_eye = [&](Vec2 usual) {
      return Detect(eyes, patch, Rect::Around(usual, box->Size() * kEyeSearchSize),
                    box->width * kSmallestEye);
    };
    // During a blink the eyes are taken to be where they usually are, which keeps the tilt.
    if (const auto left = find_eye(face.left_eye), right = find_eye(face.right_eye); left && right) {
      // Both eyes are replaced or neither, since one found and one assumed would give a false
      // tilt.
      face.left_eye = left->Centre();
      face.right_eye = right->Centre();
    }
    // The width is an offset: it is scaled and turned, but not shifted.
    return MakeFace(place.Apply(face.left_eye), place.Apply(face.right_eye),
                    place.ApplyToOffset({box->width, 0}).Length());
  }

  // A model that cannot be loaded stays empty, and Detect then finds nothing with it.
  cv::CascadeClassifier faces{LYRABEE_CASCADE_FOLDER "/haarcascade_frontalface_alt.xml"};
  cv::CascadeClassifier eyes{LYRABEE_CASCADE_FOLDER "/haarcascade_eye.xml"};
};

FaceFinder::FaceFinder() = default;
FaceFinder::~FaceFinder() = default;

std::optional<Face> FaceFinder::Find(const Image& picture) {
  if (!picture) return std::nullopt;
  const cv::Mat gray = Gray(picture);
  const Rect all = Rect::Between({}, {gray.cols, gray.rows});
  const auto box = Detect(LoadedModels().faces, gray, all, all.width * kSmallestFace);
  if (!box) return std::nullopt;
  const Face rough = UsualFace(*box);
  // If the closer look fails, the untilted rough face still counts.
  return LoadedModels().Examine(gray, rough).value_or(rough);
}

std::optional<Face> FaceFinder::Follow(const Image& picture, const Face& before) {
  return picture ? LoadedModels().Examine(Gray(picture), before) : std::nullopt;
}

FaceFinder::Models& FaceFinder::LoadedModels() {
  if (!models_) {
    // The renderer needs the other cores.
    cv::setNumThreads(0);
    models_ = std::make_unique<Models>();
    if (models_->faces.empty()) log::Error("No face model in {}", LYRABEE_CASCADE_FOLDER);
  }
  return *models_;
}

}  // namespace lyrabee::platform
