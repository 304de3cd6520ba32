/*
 * Plays the download of one lesson against a scripted server, from the question with its size to
 * the unpacked folder. A HEAD request supplies the size, agreement starts the GET, and the package
 * is then unpacked and marked as done before the caller's continuation runs. The shell records
 * popups and panel calls, which lets the tests check the order of the dialogue. Failures at any
 * tested stage must leave the earlier folder as it was.
 */
#include "core_support/online_fixture.h"
#include "support/full_disk.h"

namespace lyrabee::Container {
namespace {

using test::Reply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPackage = "/download/S1/S1-L5.zip";

class LessonDownloadTest : public test::OnlineFixture {
 protected:
  // The standing answer for the package; replies queued with Once are used up before it.
  LessonDownloadTest() { proxy.Always(kPackage, Reply::Body(package)); }

  void Ask() {
    store.DownLoadLesson(1, 5, Note("next"));
    Step();
  }

  // Closes the question with its default answer and leaves half a second for the download and
  // unpacking to finish.
  void AskAndAgree() {
    Ask();
    shell->Close();
    Wait(0.5);
  }

  const std::string package = test::MakeZip(test::SampleLesson());
};

TEST_F(LessonDownloadTest, AsksOnceUnpacksInPlaceOfTheOldFolderAndGoesOn) {
  test::WriteFiles(store.GetLessonPath(1, 5), {{"stale.txt", ""}});
  // Caches the lesson before its files exist. The four words found at the end show that this early
  // entry doesn't outlive the download.
  store.LoadLessonData(1, 5);
  Ask();
  Ask();
  ASSERT_THAT(shell->popups, SizeIs(1)) << "a double tap asks once";
  shell->Close();
  // Asking while the download runs must open no second question, and the single HEAD and GET below
  // show that no second transfer began.
  Ask();
  EXPECT_THAT(shell->TakeCalls(),
              ElementsAre("ShowDownloadPanel", "Lesson Data Download...", "Decompression..."));
  EXPECT_FALSE(store.IsDownLoadedLesson(1, 5));

  Wait(0.2);
  EXPECT_THAT(shell->calls, ElementsAre("HideDownloadPanel", "next"));
  EXPECT_THAT(shell->popups, IsEmpty());
  EXPECT_THAT(proxy.TakeRequests(), ElementsAre(testing::Field(&platform::HttpRequest::method, "HEAD"),
                                                testing::Field(&platform::HttpRequest::method, "GET")));
  // The marker file beside the lesson folder records a finished download.
  EXPECT_EQ(files::Read(data + "/LessonData/1_5.txt"), "done");
  EXPECT_FALSE(files::IsFile(data + "/LessonData/1/5/stale.txt"));
  store.RemoveAnotherDatas(1, 5);
  EXPECT_THAT(store.GetLessonData(1, 5)->WordList, SizeIs(4));

  store.RemoveAllLocalData();
  EXPECT_FALSE(store.IsDownLoadedLesson(1, 5));
}

TEST_F(LessonDownloadTest, TheQuestionGivesTheSizeAndARefusalEndsIt) {
  // Sizes are in units of 1,048,576 bytes with at most two decimals: 5,767,168 gives 5.5, and
  // 1,000,000 gives 0.95.
  for (const auto& [bytes, size] :
       {std::pair(5'767'168, "(5.5 MB)"), {1'048'576, "(1 MB)"}, {1'000'000, "(0.95 MB)"}}) {
    proxy.Once(kPackage, Reply::Body(std::string(bytes, 'z')));
    Ask();
    EXPECT_THAT(shell->Close(PopupResult::Cancle), HasSubstr(size));
  }
  Wait(0.5);
  EXPECT_THAT(shell->calls, IsEmpty());
}

TEST_F(LessonDownloadTest, OffWifiANoticeComesFirst) {
  Machine().device.reachability = platform::Reachability::kCarrier;
  // Agreeing to the size isn't enough on a carrier network: nothing has started yet, and a Wi-Fi
  // notice waits. Closing that notice lets the download go ahead.
  AskAndAgree();
  EXPECT_THAT(shell->calls, IsEmpty());
  EXPECT_THAT(shell->Close(PopupResult::Close), HasSubstr("Wi-Fi"));
  Wait(0.5);
  EXPECT_TRUE(store.IsDownLoadedLesson(1, 5));
}

TEST_F(LessonDownloadTest, EveryFailureEndsTheDialogueAndLeavesWhatWasThere) {
  test::WriteFiles(store.GetLessonPath(1, 5), {{"old.txt", ""}});
  const auto expect_failed = [this](const std::string& message) {
    EXPECT_EQ(shell->Close(), message);
    const std::vector<std::string> calls = shell->TakeCalls();
    // The panel may never have opened, but if it did, hiding it must be the last call, or it would
    // cover the screen for good.
    EXPECT_TRUE(calls.empty() || calls.back() == "HideDownloadPanel");
    EXPECT_FALSE(store.IsDownLoadedLesson(1, 5));
    EXPECT_THAT(files::ListFiles(data + "/LessonData/1/5"), ElementsAre(HasSubstr("old.txt")));
  };

  // A 404 to the size request fails before any question is asked.
  proxy.Once(kPackage, Reply::Status(404));
  Ask();
  expect_failed("Network Error.");

  const std::pair<Reply, std::string> downloads[] = {
      {Reply::Status(500), "(no popup)"},
      {Reply::Body(package).Cut(), "(no popup)"},
      {Reply::Body(package.substr(0, package.size() - 30)), "Network Error."},
      {Reply::Body("<html>Please sign in to this network</html>"), "Network Error."},
      {Reply::Body(""), "Network Error."},
      {Reply::Body(test::MakeZip({{"../../../evil.txt", "x"}})), "Network Error."},
  };
  for (const auto& [reply, message] : downloads) {
    // The first queued reply answers the size request and the second the download, so the fault
    // strikes after the user has agreed.
    proxy.Once(kPackage, Reply::Body(package));
    proxy.Once(kPackage, reply);
    AskAndAgree();
    expect_failed(message);
  }
  EXPECT_FALSE(files::IsFile(data + "/evil.txt"));

  {
    // The disk is full only within this block; space is back before the checks and the last
    // attempt, which must succeed despite all the failures before it.
    const test::FullDisk full(1000);
    AskAndAgree();
  }
  expect_failed("Network Error.");

  AskAndAgree();
  EXPECT_TRUE(store.IsDownLoadedLesson(1, 5));
}

}  // namespace
}  // namespace lyrabee::Container
