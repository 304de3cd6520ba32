/*
 * Tests file uploads to Azure blob storage in two ways: against a local proxy that records the
 * request, and against the Azurite emulator, which checks the signature itself. The fixture sets
 * the account, key and addresses that the manager reads, and a helper writes a file, uploads it
 * and returns the actions noted. The proxy tests fix the exact request and the behaviour of the
 * waiting ring; the emulator shows that a server accepts the result.
 */
#include <numeric>

#include "base/child_process.h"
#include "core/media/azure_manager.h"
#include "core/net/net_fixture.h"
#include "platform/crypto.h"

namespace lyrabee::test {
namespace {

using namespace std::chrono_literals;
using platform::HttpRequest;
using testing::Pair;

class Uploads : public NetFixture {
 protected:
  // The key is held as raw bytes for signing here and given to the manager in Base64, the form its
  // address settings use. Both must come from the same bytes, or the container request and the
  // uploads would be signed differently.
  Uploads() {
    std::iota(key.begin(), key.end(), 0);
    Addresses().storage_account = "localstore";
    Addresses().storage_key = platform::EncodeBase64(key);
  }

  // Writes the content first, so an earlier file under the same name is replaced. One step must be
  // enough to finish the upload and take down the ring.
  Calls Upload(const std::string& remote_path, const std::string& content) {
    EXPECT_TRUE(files::Write(file, content));
    Container::AzureManager::Instance().Upload(remote_path, file, NoteWith<const std::string&>("at"),
                                               Note("fail"));
    Step();
    EXPECT_FALSE(shell->ring);
    return shell->TakeCalls();
  }

  /// Makes the upload container of a new Azure account, readable by anyone.
  int CreateContainer() {
    // This text must match the request below: the content type, both x-ms headers in alphabetical
    // order, then the resource and its query. A header changed in one place and not in the other
    // makes the server refuse the signature.
    const std::string to_sign =
        "PUT\n\n\n\n\ntext/plain\n\n\n\n\n\n\nx-ms-blob-public-access:blob\nx-ms-version:2015-02-21\n"
        "/localstore/upload\nrestype:container";
    const std::string signature = platform::EncodeBase64(platform::HmacSha256(key, to_sign));
    return platform::PerformHttp(HttpRequest::Put(Addresses().blob_url + "upload?restype=container",
                                                  {{"Authorization", "SharedKey localstore:" + signature},
                                                   {"Content-Type", "text/plain"},
                                                   {"x-ms-blob-public-access", "blob"},
                                                   {"x-ms-version", "2015-02-21"}},
                                                  ""))
        .status;
  }

  std::string key = std::string(64, '\0');
  const std::string file = dir / "local.bin";
};

TEST_F(Uploads, TheRequestIsSignedExactly) {
  using namespace std::chrono;
  // The date is part of what is signed, so the clock must stand still for the expected signature
  // to hold. The path, the key and the 1000 bytes of content enter into it too.
  Machine().clock.Set(sys_days(2026y / December / 17) + 14h + 43min + 42s);
  proxy.Always("", Reply::Status(201));
  EXPECT_EQ(Upload("Profile/a.png", std::string(1000, 'a')),
            Calls{"at " + proxy.Address() + "/upload/Profile/a.png"});

  const HttpRequest sent = proxy.TakeRequests().at(0);
  EXPECT_EQ(sent.method + " " + sent.url, "PUT /upload/Profile/a.png");
  EXPECT_EQ(sent.body, std::string(1000, 'a'));
  EXPECT_THAT(sent.headers,
              testing::IsSupersetOf(
                  {Pair("Authorization", "SharedKey localstore:xrv3PpFmE3e9G6I50eaJWzTPK5cxA/W8wHhpfCOXLSI="),
                   Pair("x-ms-version", "2015-02-21"), Pair("x-ms-blob-type", "BlockBlob"),
                   Pair("x-ms-date", "Thu, 17 Dec 2026 14:43:42 GMT"),
                   Pair("Content-Type", "application/octet-stream")}));
}

TEST_F(Uploads, AMissingFileFailsAtOnceAndAFollowingUploadKeepsItsRing) {
  auto& azure = Container::AzureManager::Instance();
  // Nothing has written the file yet. The failure is noted inside the call, with no frame stepped
  // and no ring shown.
  azure.Upload("Profile/a.png", file, {}, Note("fail"));
  EXPECT_EQ(shell->TakeCalls(), Calls{"fail"});
  EXPECT_EQ(shell->rings_shown, 0);

  ASSERT_TRUE(files::Write(file, "video"));
  proxy.Once("", Reply::Status(201));
  // The second upload starts from the first one's success action. The first must not take down the
  // ring on its way out, because the second now needs it; it goes a step later, when that upload
  // fails for want of a reply.
  azure.Upload("SongPreform/a.mp4", file, Do<const std::string&>([&](const std::string&) {
                 azure.Upload("SongPreform/a.jpg", file, {}, Note("fail"));
               }));
  Step();
  EXPECT_TRUE(shell->ring);
  Step();
  EXPECT_FALSE(shell->ring);
  EXPECT_EQ(shell->TakeCalls(), Calls{"fail"});
  EXPECT_TRUE(shell->popups.empty());
}

TEST_F(Uploads, AzuriteAcceptsThemAndRefusesAWrongKey) {
  // Port 0 lets the system choose a free port, so the real one has to be read from the emulator's
  // output below.
  ChildProcess azurite({LYRABEE_AZURITE, "--blobHost", "127.0.0.1", "--blobPort", "0",
                        "--inMemoryPersistence", "--disableTelemetry", "--silent"},
                       {.environment = {{"AZURITE_ACCOUNTS", "localstore:" + Addresses().storage_key}}});
  // Skips lines until the one that names the address, whose last colon stands before the port. If
  // no line comes, value() throws and the test ends instead of looping.
  std::string line;
  while (line.find("listens on") == std::string::npos) line = azurite.ReadLine(120s).value();
  // The signature names the account once, so the address must have it in its host, not in its path.
  Addresses().blob_url = "http://localstore.blob.localhost" + line.substr(line.rfind(':')) + "/";
  // The container must exist before the first upload, and it is made readable to all, which is why
  // the reads below carry no signature.
  ASSERT_EQ(CreateContainer(), 201);

  const std::string uploads = Addresses().blob_url + "upload/";
  const auto stored = [&](const std::string& name) {
    return platform::PerformHttp(HttpRequest::Get(uploads + name));
  };
  const std::string video = platform::RandomBytes(3'000'000);
  EXPECT_EQ(Upload("SongPreform/a b.mp4", video), Calls{"at " + uploads + "SongPreform/a%20b.mp4"});
  // Compared with == inside EXPECT_TRUE, so a mismatch does not print three million bytes. The
  // space in the name is written as %20 both in the address returned and in the one read.
  EXPECT_TRUE(stored("SongPreform/a%20b.mp4").body == video);
  EXPECT_EQ(Upload("Profile/empty.png", ""), Calls{"at " + uploads + "Profile/empty.png"});

  // Only the manager's key changes; the emulator keeps the old one. The upload must fail, leave
  // nothing stored and log the status without the key.
  Addresses().storage_key = platform::EncodeBase64(std::string(64, 'x'));
  EXPECT_EQ(Upload("Profile/forged.png", "png"), Calls{"fail"});
  EXPECT_EQ(stored("Profile/forged.png").status, 404);
  EXPECT_THAT(Log(), testing::HasSubstr("HTTP status 403"));
  EXPECT_THAT(Log(), testing::Not(testing::HasSubstr(Addresses().storage_key)));
}

}  // namespace
}  // namespace lyrabee::test
