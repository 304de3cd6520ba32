/*
 * Three areas, each run inside WithDriver, bring one screen up and measure its frames while
 * something moves on it: an activity being played, a list of songs being flung, and a sticker on a
 * photo that slides past the camera. Set-up runs before MeasureFrames, so that loading and
 * settling stay out of the rows.
 */
#include "base/files.h"
#include "bench/frame_meter.h"
#include "core/account/save_manager.h"
#include "driver/play.h"
#include "engine/scenes.h"
#include "platform/simulated_machine.h"
#include "shell/camera/camera_layout.h"
#include "shell/widgets/song_gallery.h"
#include "support/sample_media.h"

namespace lyrabee::bench {
namespace {

using namespace driver;
using platform::Image;

const Area kListen("listen", [] {
  return WithDriver([](Driver& app) {
    OpenLesson(app, 1, 1, 6);
    app.Wait(2);
    return FrameRows("guide and song", MeasureFrames(app, [&] { Play(app, Aim::kRight); }));
  });
});

const Area kGallery("gallery", [] {
  return WithDriver([](Driver& app) {
    EnterAsGuest(app);
    app.TapWhenReady("MainMap//Songs");
    app.Wait(0.5);
    const std::string thumbnail = Image::Load(test::kPortrait).Scaled(1280, 720).EncodeJpeg();
    // The file takes the name at the end of thumbUrl below, so the two have to change together.
    const std::string folio = Container::SaveManager::Instance().GetSongFolioPath();
    if (!files::Write(folio + "song.jpg", thumbnail)) throw Failure("cannot write a thumbnail");
    const Json song = Json::Object({{"title", "Apple"}, {"lesson", 1}, {"thumbUrl", "http://host/song.jpg"}});
    auto& gallery = *Scenes::ActiveRoot().GetInChildren<Container::Container_SongFolios>();
    // All thirty entries are copies of the one song, so the length of the list makes the load, not
    // its variety.
    gallery.InitByRemote(Json::Array(std::vector(30, song)));
    gallery.OnClick_Filter(0);
    app.Wait(0.5);
    return FrameRows("scrolling 30 songs", MeasureFrames(app, [&] {
                       for (int fling = 0; fling < 4; ++fling) {
                         // The wait is inside the measured part, so whatever still moves after the
                         // release counts too.
                         app.Drag(Vec2{960, 900}, Vec2{960, 500});
                         app.Wait(1);
                       }
                     }));
  });
});

const Area kCamera("camera", [] {
  return WithDriver([](Driver& app) {
    EnterAsGuest(app);
    Scenes::Define("Booth", [](Node& scene) {
      AddStickerChooser(scene, "Chooser", *AddStickerCamera(scene, "Camera")).At(0, -430)->OnClick_Filter(1);
    });
    Scenes::Load("Booth");
    const Image photo = Image::Load(test::kPortrait).Scaled(1200, 1200);
    app.Machine().CameraTwin().Show(photo.Cropped(0, 0, 960, 540));
    // The first item must be there before measuring starts, or the frames that make the stickers
    // would count.
    app.Until("Sticker/Item0");
    return FrameRows("a sticker on a moving face", MeasureFrames(app, [&] {
                       // 120 pictures at 30 a second make four seconds. The last crop starts at
                       // 238 and ends at 1198, just within the photo's width of 1200.
                       for (int left = 0; left < 240; left += 2) {
                         app.Machine().CameraTwin().Show(photo.Cropped(left, 0, 960, 540));
                         app.Wait(1.0 / 30);
                       }
                     }));
  });
});

}  // namespace
}  // namespace lyrabee::bench
