/*
 * Follows lyrics from SAMI text to the label on screen. ParseSami splits the text into an English
 * and a Korean cue list, and the caption components load those lists from disk or a server and
 * pick the cue for a given playing time. The toggle's toast and the countdown before a song are
 * tested on the same label. A file must be loaded before a time is asked for, since without cues
 * there is nothing to show.
 */
#include "base/files.h"
#include "core/content/movie_caption.h"
#include "core_support/core_fixture.h"
#include "support/sample_media.h"
#include "support/scripted_proxy.h"

namespace lyrabee {
namespace {

using testing::ElementsAre;

// Mixes the forms a reader must bear: a byte order mark, Sync in two spellings, a fractional start
// and text on the line after its tag. The start 2500.9 is cut to 2500, and the class decides the
// list: ENUSCC and ENCC go to English, KRCC to Korean.
const std::string kLyrics =
    "\xEF\xBB\xBF<SAMI><BODY>\r\n"
    "<SYNC Start=1000><P Class=ENUSCC><font color=\"#FF0000\">Hi</font>\r\n"
    "<Sync Start=2500.9><P Class=KRCC>\r\n안녕\r\n"
    "<SYNC Start=2500><P Class=ENCC>a<br>b\r\n"
    "</BODY></SAMI>";

std::string Describe(const std::vector<CaptionData>& cues) {
  std::string described;
  for (const CaptionData& cue : cues) described += std::to_string(cue.time) + ":" + cue.text + "|";
  return described;
}

// A cue needs a readable start and a known class, or its text is dropped. Two classes on one line
// put the joined text in both lists, a start of 1e99 is held at 2147483647, and an unfinished font
// tag stays as plain text.
TEST(Sami, ReadsCuesAndBearsMalformedOnes) {
  const struct {
    std::string sami, english, korean;
  } cases[] = {
      {kLyrics, "1000:[FF0000]Hi[ffffff]|2500:a\nb|", "2500:안녕|"},
      {"<SYNC Start=5><P Class=ENCC>one\n<P Class=KRCC>둘", "5:one둘|", "5:one둘|"},
      {"<SYNC Start=5><P Class=ENCC>&nbsp;\n<sync start=9><b>", "5:\n<sync start=9><b>|", ""},
      {"<SYNC Start=5>no class\n<SYNC Start=6><P Class=FRCC>non", "", ""},
      {"<P Class=ENCC>early\n<SYNC Start=\"7\"><P Class=ENCC>quoted", "7:quoted|", ""},
      {"<SYNC Start=soon><P Class=ENCC>lost\n<SYNC Start=1e99><P Class=ENCC>late", "2147483647:late|", ""},
      {"<SYNC Start=1><P Class=ENCC>a<br><font color=0x00FF00>b", "1:a\n[00FF00]b|", ""},
      {"<SYNC Start=1><P Class=ENCC>\"> <font color=\"#F <font color=0x",
       "1:\"> <font color=\"#F <font color=0x|", ""},
      {"<SYNC Start=1><P Class=ENCC>\xFF\r<SYNC Start=", "1:\uFFFD<SYNC Start=|", ""},
  };
  for (const auto& c : cases) {
    const SamiCues cues = ParseSami(c.sami, CaptionMarkup::kToolkit);
    EXPECT_EQ(Describe(cues.english), c.english) << c.sami;
    EXPECT_EQ(Describe(cues.korean), c.korean) << c.sami;
  }
  // The whole text holds two English cues, so damage may lose cues but must not invent more.
  for (const std::string& damaged : test::DamagedCopies(kLyrics)) {
    EXPECT_LE(ParseSami(damaged, CaptionMarkup::kRichText).english.size(), 2U);
  }
}

class Captions : public test::CoreFixture {
 protected:
  Placed<Node> view = App::Root().Add("Lyrics");
  Ref<Label> label = view.Add<Label>("Text", "", TextStyle{});
};

TEST_F(Captions, ACueShowsUntilTheNextOfItsLanguage) {
  auto& caption = view.Attach<MovieCaption_Ngui>({.txt_Caption = label});
  ASSERT_TRUE(files::Write(dir / "song.smi", kLyrics));
  caption.loadSMI(dir / "song.smi", false);
  // A cue holds from its own start up to the next one: 2499 still shows the cue of 1000, and 2500
  // switches. The last step jumps back to 0, so the lookup can't rely on time moving forward.
  for (const auto& [time, text] : {std::pair{999, ""},
                                   {1000, "[FF0000]Hi[ffffff]"},
                                   {2499, "[FF0000]Hi[ffffff]"},
                                   {2500, "a\nb"},
                                   {0, ""}}) {
    caption.UpdateCaption(time);
    EXPECT_EQ(label->Text(), text);
    EXPECT_EQ(label->IsShown(), time >= 1000);
  }
  // Indices count within the chosen language. English has two cues, so index 2 is past the end and
  // gives null.
  EXPECT_EQ(caption.GetCaption(1)->time, 2500);
  EXPECT_EQ(caption.GetCaption(2), nullptr);

  // Choosing a language brings a hidden caption back. The last cue has no successor, so it still
  // answers at 9000; type 0 selects neither list and gives empty text.
  caption.HideCaption();
  caption.setSMIType(Caption_type::Kor);
  EXPECT_TRUE(caption.IsShown());
  EXPECT_EQ(caption.GetCaptionText(9000), "안녕");
  caption.setSMIType(0);
  EXPECT_EQ(caption.GetCaptionText(9000), "");
  // A failed load also drops the cues of the song before, so old lyrics can't run under a new
  // song.
  caption.loadSMI(dir / "missing.smi", true);
  EXPECT_EQ(caption.GetCaption(0), nullptr);
}

TEST_F(Captions, AFileFromAServerIsReadAsRichText) {
  auto& caption = view.Attach<MovieCaption_Ugui>({.txt_Caption = label});
  test::ScriptedProxy server;
  server.Once("", test::Reply::Body(kLyrics));
  caption.StartRoutine(caption.CoLoadSMIFromServer(server.Address() + "/song.smi"));
  // The download runs as a coroutine and needs frames to advance, hence the stepping until the
  // first cue exists.
  ASSERT_TRUE(StepUntil([&] { return caption.GetCaption(0) != nullptr; }));
  caption.UpdateCaption(1000);
  EXPECT_EQ(label->Text(), "<color=#FF0000FF>Hi</color>");
}

TEST_F(Captions, TogglingShowsAToastThatStartsAfreshEachTime) {
  const auto toast = App::Root().Add<Label>("Toast", "", TextStyle{}).Hidden();
  auto& caption = view.Attach<MovieCaption_Ngui>({.txt_Caption = label, .spToast = toast});
  std::vector<bool> told;
  caption.OnToggle = Do<bool>([&](bool shown) { told.push_back(shown); });
  for (const char* text : {"Hide Lyrics", "Show Lyrics"}) {
    caption.ToggleCaption();
    // The toast is half faded after 0.75 s. The second toggle arrives at that point, and reading
    // 0.5 again 0.75 s later proves that the fade restarted. Another 0.3 s takes it past its end.
    Wait(0.75);
    EXPECT_EQ(toast->Text(), text);
    EXPECT_NEAR(toast.GetNode().Alpha(), 0.5, 0.05);
  }
  Wait(0.3);
  EXPECT_FALSE(toast->IsShown());
  EXPECT_THAT(told, ElementsAre(false, true));
}

TEST_F(Captions, TheCountDownShowsOnlyAroundItsMoment) {
  auto& count = view.Attach<MovieCaption_CountDown>({.Txt_CountDown = label});
  // For a start at 10 the text is visible from 7.5 to 11, both included. Until 8.5 it is shown but
  // empty, then the digits add up until Start! joins them at 10.
  const std::pair<float, const char*> shown[] = {{7.49, "hidden"},
                                                 {7.5, ""},
                                                 {8.4, ""},
                                                 {8.5, "3"},
                                                 {9, "3 2"},
                                                 {9.99, "3 2 1"},
                                                 {10, "3 2 1 Start!"},
                                                 {11, "3 2 1 Start!"},
                                                 {11.01, "hidden"}};
  for (const auto& [time, text] : shown) {
    count.UpdateCountDown(10, time);
    EXPECT_EQ(count.IsShown() ? label->Text() : "hidden", text) << time;
  }
}

}  // namespace
}  // namespace lyrabee
