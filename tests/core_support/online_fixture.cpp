/*
 * Puts the core services behind a proxy in front of a real server, and signs a guest in through
 * them. Session start and login each get a frame of their own, because a request is answered
 * within the frame that follows it.
 */
#include "core_support/online_fixture.h"

#include "core/net/version_manager.h"
#include "core/services.h"
#include "support/api_client.h"

namespace lyrabee::test {

OnlineFixture::OnlineFixture() {
  Container::VersionManager::Instance().Addresses = {.api_url = proxy.Address(),
                                                     .blob_url = proxy.Address() + "/",
                                                     .storage_account = server.Storage().name,
                                                     .storage_key = server.Storage().key};
  Container::StartCoreServices();
  Step();
}

void OnlineFixture::SignIn() {
  // This client talks to the server directly, past the proxy, so its calls do not turn up in Sent.
  ApiClient earlier_run(server.Address());
  earlier_run.JoinAsGuest();
  earlier_run.MakeAvatar("Sam");

  auto& network = Container::NetworkManager::Instance();
  network.Request_Session_Start({});
  Step();
  network.Request_Session_Login({.userIdx = account.UserID}, {});
  Step();
  network.Request_Study_List({});
  network.Request_Player_AvatarList(account.UserID, {});
  // Answers both requests and drops the lines of the sign-in.
  Sent();
  ASSERT_EQ(account.GetNickname(), "Sam");
}

std::vector<std::string> OnlineFixture::Sent() {
  Step();
  std::vector<std::string> lines;
  for (const auto& request : proxy.TakeRequests()) lines.push_back(request.url + " " + request.body);
  return lines;
}

}  // namespace lyrabee::test
