/*
 * Exercises what the server keeps and hands out as files: signed uploads, pages and lesson
 * packages. Uploads are checked by fetching the same address afterwards, so that a status code
 * alone does not pass. Options changed in a test take effect through Restart, which also shows
 * what outlasts a server. The last test replaces the program that builds packages by a shell
 * script, whose output tells at what priority it ran.
 */
#include <sys/stat.h>

#include <numeric>
#include <thread>

#include "base/files.h"
#include "platform/crypto.h"
#include "server/server_fixture.h"

namespace lyrabee::test {
namespace {

using namespace std::chrono_literals;
using platform::HttpRequest;
using platform::PerformHttp;
using testing::HasSubstr;
using BlobsTest = ServerTest;

TEST_F(BlobsTest, AnUploadNeedsTheRightSignature) {
  // The signature below is a constant, so the key has to be fixed as well: the 64 bytes 0 to 63,
  // in Base64.
  std::string key(64, '\0');
  std::iota(key.begin(), key.end(), 0);
  options.storage.key = platform::EncodeBase64(key);
  Restart();

  const auto signed_put = [&] {
    return HttpRequest::Put(
        server->Address() + "/upload/Profile/a.png",
        {{"Authorization", "SharedKey localstore:xrv3PpFmE3e9G6I50eaJWzTPK5cxA/W8wHhpfCOXLSI="},
         {"x-ms-version", "2015-02-21"},
         {"x-ms-blob-type", "BlockBlob"},
         {"x-ms-date", "Thu, 17 Dec 2026 14:43:42 GMT"},
         {"Content-Type", "application/octet-stream"}},
        std::string(1000, 'a'));
  };
  // Each copy departs from the signed request in one respect: no Authorization header, another
  // length of body, another path, another date.
  std::vector<HttpRequest> forged(4, signed_put());
  forged[0].headers.erase(forged[0].headers.begin());
  forged[1].body = std::string(2'000'000, 'b');
  forged[2].url += "2";
  forged[3].headers[3].second = "Fri, 18 Dec 2026 14:43:42 GMT";
  for (const HttpRequest& request : forged) {
    EXPECT_EQ(PerformHttp(request).status, 403);
    // Three of the four forgeries use the very address of the real upload, so this must come
    // before that upload is made.
    EXPECT_EQ(Fetch(request.url).status, 404);
  }
  EXPECT_EQ(PerformHttp(signed_put()).status, 201);
  EXPECT_EQ(Fetch(signed_put().url).body, signed_put().body);
}

TEST_F(BlobsTest, NoPathLeavesTheStore) {
  const ApiClient device = Device("one");
  const std::string key = server->Storage().key;
  // With a.png in place, a path cut off at its %00 would find a file. The right key is used
  // throughout, so a refusal below is due to the path.
  ASSERT_EQ(device.Upload("/upload/Profile/a.png", "png", key).status, 201);
  for (const char* path : {"/upload/Profile/..%2F..%2Fstorage.key", "/upload/..%2Fstorage.key",
                           "/upload/Profile/", "/upload/Profile/a.png%00x", "/upload/Other/a.png",
                           "/storage.key", "/assets/..%2FNetResultMessage.json"}) {
    EXPECT_EQ(device.Upload(path, "mine", key).status, 400) << path;
    EXPECT_EQ(Fetch(server->Address() + path).status, 404) << path;
  }
  EXPECT_EQ(Fetch(server->Address() + "/upload/" + std::string(8000, 'a')).status, 414);
  EXPECT_EQ(files::Read(options.data + "/storage.key"), key);
}

TEST_F(BlobsTest, StoredAddressesFollowTheServerToAnotherPort) {
  ApiClient child = Guest("one");
  const std::string key = server->Storage().key;
  child.Upload("/upload/Profile/me.png", "face", key);
  child.Upload("/upload/SongPreform/song.mp4", "video", key);
  // The picture was never uploaded, so no avatar is made, and Mia is the first in the list further
  // down.
  EXPECT_EQ(child.MakeAvatar("Lost", server->Address() + "/upload/Profile/missing.png"), 0);
  child.MakeAvatar("Mia", server->Address() + "/upload/Profile/me.png");
  child.Post(
      "/study/upload-performance",
      R"({"avatarIdx":1,"step":1,"lesson":1,"title":"t","shareYn":0,"thumbUrl":"https://example.org/t.jpg"})"_json
          .Set("movieUrl", server->Address() + "/upload/SongPreform/song.mp4"));

  Restart();
  // The old client still points to the address before the restart, so it is replaced by one for
  // the same device.
  child = Returning("one");
  EXPECT_EQ(server->Storage().key, key);
  EXPECT_EQ(Fetch(child.Post("/player/avatar-list")["avatarList"].At(0)["imgUrl"].AsString()).body, "face");
  const Json performance = child.Post("/study/performance-list")["playerPerformances"].At(0);
  EXPECT_EQ(Fetch(performance["movieUrl"].AsString()).body, "video");
  // Only addresses of the server's own files are rewritten; one on another host comes back as it
  // was sent.
  EXPECT_EQ(performance["thumbUrl"].AsString(), "https://example.org/t.jpg");
}

TEST_F(BlobsTest, PagesAreServedInBothFlavours) {
  for (const std::string page : {"/assets/policies.htm", "/assets/privacy.htm", "/assets/marketing.htm"}) {
    EXPECT_THAT(Fetch(server->Address() + page).body, HasSubstr("this computer"));
    EXPECT_THAT(Fetch(server->Address() + "/lb-webapp" + page).body, HasSubstr("이 컴퓨터"));
  }
  EXPECT_THAT(Fetch(server->Address() + "/resources/NetResultMessage.json").body, HasSubstr("resultMessage"));
}

TEST_F(BlobsTest, TheNextLessonIsPreparedAtLowPriorityAndHoldsNothingUp) {
  // A stand-in builder, whose package is its own niceness. In step 2 a first build never ends; step 3 fails.
  options.course_program = folder / "builder";
  options.package_cache = folder.Path();
  options.prepare_lessons = true;
  // $2 is the step, $3 the lesson and $5 the cache folder. The lock lets one build of a lesson run
  // at a time, and a later one finds the package and only prints its path. Writing under another
  // name and then moving it means that a package is complete as soon as it can be seen.
  ASSERT_TRUE(files::Write(options.course_program, R"(#!/bin/sh
    [ "$2" = 3 ] && exit 1
    exec 9> "$5/lock-$2-$3" && flock 9
    [ -f "$5/$2-$3" ] && echo "$5/$2-$3" && exit
    nice > "$5/new-$$" && mv "$5/new-$$" "$5/$2-$3" && echo "$5/$2-$3"
    [ "$2" != 2 ] || exec sleep 100000)"));
  chmod(options.course_program.c_str(), S_IRWXU);
  // Waits up to 30 seconds for the package, then returns the niceness written in it. If there is
  // none by then, value() throws and the test fails.
  const auto prepared = [&](const char* name) {
    for (int i = 0; i < 3000 && !files::IsFile(folder / name); ++i) std::this_thread::sleep_for(10ms);
    return std::stoi(files::Read(folder / name).value());
  };
  Restart();

  const int low = prepared("1-1");
  const std::string asked_for = Fetch(server->Address() + "/download/S1/S1-L9.zip").body;
  // Work done ahead runs 10 steps nicer than work asked for, up to the limit of 19: 0 gives 10,
  // and 12 gives 19.
  EXPECT_EQ(low, std::min(std::stoi(asked_for) + 10, 19));
  EXPECT_EQ(
      PerformHttp(HttpRequest::Head(server->Address() + "/download/S1/S1-L9.zip")).Header("Content-Length"),
      std::to_string(asked_for.size()));
  EXPECT_EQ(Fetch(server->Address() + "/download/S3/S3-L1.zip").status, 500);
  EXPECT_EQ(Fetch(server->Address() + "/download/S1/S1-L27.zip").status, 404);

  ApiClient child = Guest("one");
  // Lesson 26 is the last of step 1, so the one to prepare next is lesson 1 of step 2.
  child.StartPlay(1, 26, 1);
  EXPECT_EQ(prepared("2-1"), low);
  // The build made ahead does not end by itself, yet the request for the same lesson must be
  // answered.
  EXPECT_EQ(Fetch(server->Address() + "/download/S2/S2-L1.zip").status, 200);
  child.StartPlay(2, 1, 1);
  // Waiting for the package makes sure that this build has begun, so that the server is then taken
  // down with an endless one on its hands.
  prepared("2-2");
  server.reset();
}

}  // namespace
}  // namespace lyrabee::test
