/*
 * Runs the client's downloads against a scripted proxy and checks which files appear and which
 * actions run. Downloads wait in a queue that moves on only as frames pass, so the tests step the
 * app before they look. A cached file is named after the last part of its address, and a file
 * already there is reported without a new transfer.
 */
#include "core/media/sav_wav.h"
#include "core/net/connect_manager.h"
#include "core/net/net_fixture.h"
#include "support/full_disk.h"

namespace lyrabee::test {
namespace {

constexpr int kPlentyOfFrames = 20;

class Downloads : public NetFixture {
 protected:
  void Fetch(const std::string& address) {
    Net().DownloadCashFolder(address, NoteWith<const std::string&>("got"));
  }

  const std::string cache = data + "/CashData/";
};

TEST_F(Downloads, RunOneAtATimeAndFetchNothingThatIsThere) {
  // Both /one/a.png and /two/a.png match this path and share one cache name, so the second reply
  // must stay unused and the file must hold "first".
  proxy.Once("/a.png", Reply::Body("first"));
  proxy.Once("/a.png", Reply::Body("second"));
  proxy.Once("/b.png", Reply::Body("b"));
  Fetch(proxy.Address() + "/one/a.png");
  Fetch(proxy.Address() + "/missing.png");
  Fetch(proxy.Address() + "/two/a.png");
  Net().Download(proxy.Address() + "/b.png", data + "/new/b.png", {}, NoteWith<int>("percent"));
  Fetch("");
  EXPECT_EQ(shell->TakeCalls(), Calls{"got "});
  // No frame has run yet, so even with the worker idle only the first request has gone out.
  Machine().work.WaitUntilIdle();
  EXPECT_EQ(proxy.TakeRequests().size(), 1U);

  Step(kPlentyOfFrames);
  EXPECT_EQ(shell->TakeCalls(), (Calls{"got " + cache + "a.png", "got " + cache + "a.png", "percent 0"}));
  EXPECT_EQ(files::Read(cache + "a.png"), "first");
  EXPECT_EQ(files::Read(data + "/new/b.png"), "b");
  EXPECT_EQ(shell->rings_shown, 0);
  EXPECT_TRUE(shell->popups.empty());

  // The cached name is enough: the action runs at once, without a step or a reachable host.
  Fetch(kUnreachable + "/three/a.png");
  EXPECT_EQ(shell->TakeCalls(), Calls{"got " + cache + "a.png"});
  Restart();
  Net();
  EXPECT_FALSE(files::IsFolder(cache));
}

TEST_F(Downloads, AFailureLeavesNoFileReportsNothingAndStallsNothing) {
  ASSERT_TRUE(files::Write(dir / "private.png", "private"));
  proxy.Always("", Reply::Body("a whole picture"));
  proxy.Always("/cut.png", Reply::Body("half a picture").Cut());
  // The last two addresses end in an empty name and in "..", which would point at the cache folder
  // itself or its parent.
  for (const std::string& address : {"file://" + (dir / "private.png"), proxy.Address() + "/cut.png",
                                     proxy.Address() + "/folder/", proxy.Address() + "/folder/.."}) {
    Fetch(address);
  }
  Step(kPlentyOfFrames);
  {
    const FullDisk full;
    Fetch(proxy.Address() + "/a.png");
    Step(kPlentyOfFrames);
  }
  EXPECT_EQ(shell->TakeCalls(), Calls{});
  EXPECT_EQ(files::ListFiles(cache), Calls{});

  // The address that failed on the full disk now succeeds, so the failure left neither a partial
  // file nor a blocked queue.
  Fetch(proxy.Address() + "/a.png");
  Step(kPlentyOfFrames);
  EXPECT_EQ(files::Read(cache + "a.png"), "a whole picture");
}

TEST_F(Downloads, AClipComesFromTheWebOrAFileOrIsNone) {
  const std::string wav =
      SavWav::Encode(AudioClip::FromSamples("", std::vector<float>(800, 0.25F), 1, 16000));
  ASSERT_TRUE(files::Write(dir / "a.wav", wav));
  proxy.Always("/a.wav", Reply::Body(wav));
  proxy.Always("/noise.mp3", Reply::Body("not sound"));

  for (const auto& [address, samples] :
       std::vector<std::pair<std::string, int>>{{proxy.Address() + "/a.wav", 800},
                                                {"file://" + (dir / "a.wav"), 800},
                                                {proxy.Address() + "/noise.mp3", 0},
                                                {proxy.Address() + "/missing.wav", 0}}) {
    // Stays -1 if the action never runs, which sets that case apart from an empty clip, counted as
    // 0.
    int heard = -1;
    Container::ConnectManager::Instance().GetAudioClip(
        address, Do<AudioClip>([&heard](const AudioClip& clip) { heard = clip ? clip.SampleCount() : 0; }));
    Step();
    EXPECT_EQ(heard, samples) << address;
  }
}

}  // namespace
}  // namespace lyrabee::test
