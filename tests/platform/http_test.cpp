/*
 * Runs the HTTP code against hosts on this machine: which failures can be told apart, which
 * addresses and redirects are accepted, certificates, and how the client hands over answers.
 * PerformHttp blocks until it has a response, while HttpClient works in the background and
 * completes a transfer only in WorkQueue's Deliver. The last test checks the hash and Base64
 * helpers.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/child_process.h"
#include "base/files.h"
#include "platform/crypto.h"
#include "platform/work_queue.h"
#include "support/scripted_proxy.h"
#include "support/temp_dir.h"

namespace lyrabee::platform {
namespace {

using namespace std::chrono_literals;
using test::Reply;
using testing::HasSubstr;

TEST(Http, TellsItsFailuresApart) {
  test::ScriptedProxy host;
  const auto error_of = [&](const Reply& reply) {
    host.Once("", reply);
    // Only a held reply gets the short limit, so a slow machine does not turn the others into
    // timeouts.
    return PerformHttp(HttpRequest::Get(host.Address() + "/a"), {.silence = reply.held ? 200ms : 30s}).error;
  };
  EXPECT_EQ(error_of(Reply::Body("fine")), "");
  EXPECT_EQ(error_of(Reply::Status(500)), "HTTP status 500");
  EXPECT_EQ(error_of(Reply::Stall()), "The host stopped answering");
  // The host was reached, so the error must be neither empty nor the one for a failed connection.
  for (const Reply& broken : {Reply::HangUp(), Reply::Body("half of this").Cut()}) {
    EXPECT_THAT(error_of(broken), testing::Not(testing::AnyOf("", std::string(kCannotConnect))));
  }
  // A refused connection and a name that no resolver knows read alike.
  for (const char* nowhere : {test::kUnreachable.c_str(), "http://no-such-host.invalid/a"}) {
    EXPECT_EQ(PerformHttp(HttpRequest::Get(nowhere)).error, kCannotConnect) << nowhere;
  }
}

TEST(Http, SpeaksOnlyHttpAndNeverRedirectsABody) {
  const test::TempDir folder;
  ASSERT_TRUE(files::Write(folder / "secret", "secret"));
  const std::string file = "file://" + (folder / "secret");
  test::ScriptedProxy host;
  host.Always("/to-file", Reply::Status(302).WithHeader("Location", file));
  // 307 asks for the same method and body at the new place. A GET follows it, while a POST gets
  // the 307 itself back.
  host.Always("/to-here", Reply::Status(307).WithHeader("Location", "/here").WithHeader("Stale", "1"));
  host.Always("/here", Reply::Body("arrived"));

  for (const std::string& url :
       {file, folder / "secret", host.Address() + "/to-file", host.Address().substr(7) + "/here"}) {
    const HttpResponse response = PerformHttp(HttpRequest::Get(url));
    EXPECT_FALSE(response.Ok()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
  const HttpResponse followed = PerformHttp(HttpRequest::Get(host.Address() + "/to-here"));
  EXPECT_EQ(followed.body, "arrived");
  // Headers of the redirect must not be mixed into those of the final response.
  EXPECT_EQ(followed.Header("Stale"), std::nullopt);
  EXPECT_EQ(PerformHttp(HttpRequest::Post(host.Address() + "/to-here", {}, "password")).status, 307);
  // A line break in a value would start a header of its own, so the request is refused.
  EXPECT_FALSE(PerformHttp(HttpRequest::Get(host.Address() + "/here", {{"A", "b\r\nSmuggled: 1"}})).Ok());
}

TEST(Http, RefusesACertificateThatNobodyVouchesFor) {
  const test::TempDir folder;
  const std::string pem = folder / "host.pem";
  // Makes a certificate signed by itself, with key and certificate in one file.
  ASSERT_EQ(ChildProcess({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1",
                          "-keyout", pem, "-out", pem},
                         {.capture_errors = true})
                .Wait(60s),
            0);
  // Port 0 lets the system pick a free one. The server prints the address it got after "ACCEPT",
  // and that line is awaited before connecting.
  ChildProcess host({"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-cert", pem},
                    {.capture_errors = true});
  constexpr std::string_view kListening = "ACCEPT ";
  std::string line;
  while (!line.starts_with(kListening)) line = host.ReadLine(60s).value();

  EXPECT_THAT(PerformHttp(HttpRequest::Get("https://" + line.substr(kListening.size()))).error,
              HasSubstr("certificate"));
}

TEST(Http, KnowsWhereAPasswordMayTravel) {
  // Only this machine counts: all of 127.x.x.x, ::1, localhost and names below it, in upper or
  // lower case.
  for (const char* url : {"https://example.org", "http://127.0.0.1:80", "http://127.9.9.9/",
                          "HTTP://LOCALHOST", "http://[::1]:8", "http://name.blob.localhost:1"}) {
    EXPECT_TRUE(IsPrivateChannel(url)) << url;
  }
  // Names that merely begin like a local one. Before an @ stands a user name, so the host there is
  // example.org. An address in a private network is still another machine.
  for (const char* url :
       {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
        "http://localhost.example.org", "http://10.0.0.1", "ftp://127.0.0.1", "127.0.0.1", ""}) {
    EXPECT_FALSE(IsPrivateChannel(url)) << url;
  }
}

TEST(HttpClient, AnswersOnTheMainLoopAndGivesUpWhatIsDropped) {
  test::ScriptedProxy host;
  host.Always("/stall", Reply::Stall());
  host.Always("/quick", Reply::Body("done"));
  host.Always("/late", Reply::Body("late").Held());
  WorkQueue work;
  HttpClient client(work, /*repeatable=*/false);
  client.limits.silence = 1h;  // Only dropping the request can end the stall.

  // Optional, so that the transfer can be dropped while its request is running.
  std::optional stalled = client.Send(HttpRequest::Get(host.Address() + "/stall"));
  const HttpTransfer quick = client.Send(HttpRequest::Get(host.Address() + "/quick"));
  while (quick.Progress() < 1) std::this_thread::sleep_for(1ms);
  // Without this, waiting for idle would last as long as the stall.
  stalled.reset();
  work.WaitUntilIdle();

  // The answer has arrived, but it is not visible until Deliver runs.
  EXPECT_FALSE(quick.IsDone());
  work.Deliver();
  EXPECT_TRUE(quick.IsDone());
  EXPECT_EQ(quick.Response().body, "done");

  const HttpTransfer late = client.Send(HttpRequest::Get(host.Address() + "/late"));
  // The host still holds the reply, so there is nothing to deliver yet.
  work.Deliver();
  EXPECT_FALSE(late.IsDone());
  host.Release();
  work.WaitUntilIdle();
  work.Deliver();
  EXPECT_EQ(late.Response().body, "late");
}

TEST(Crypto, AgreesWithPublishedValues) {
  // RFC 4231, test case 2.
  EXPECT_EQ(EncodeBase64(HmacSha256("Jefe", "what do ya want for nothing?")),
            "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
  // The length is given because the text starts with a zero byte, which would otherwise end it.
  EXPECT_EQ(DecodeBase64("AP8="), std::string("\x00\xFF", 2));
  // Missing padding, something after it, a space, and signs outside the alphabet are refused
  // rather than skipped.
  for (const char* damaged : {"AP8", "AP8=x", "A P8=", "!!!!"})
    EXPECT_EQ(DecodeBase64(damaged), std::nullopt) << damaged;
}

}  // namespace
}  // namespace lyrabee::platform
