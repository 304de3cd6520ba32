/*
 * Tests how the account keeps its avatars: which one is selected after a deletion, where a
 * downloaded photo lands, and how the unread flag is parsed. Add gives each avatar an image
 * address on the fixture's proxy, so a test arranges the photo's reply before it adds the avatar.
 */
#include <fmt/core.h>

#include "core_support/online_fixture.h"

namespace lyrabee::Container {
namespace {

class AccountTest : public test::OnlineFixture {
 protected:
  void Add(int id, int character = 1) {
    const std::string address = fmt::format("{}/upload/{}.png", proxy.Address(), id);
    account.CreatePlayer(
        ProfileInfo(Json::Object({{"avatarIdx", id}, {"character", character}, {"imgUrl", address}})));
  }
};

TEST_F(AccountTest, DeletingKeepsTheSelectionOrTakesTheServersChoice) {
  // Avatars 10, 11 and 12 have the indices 0 to 2. Deleting the selected index 1 takes the
  // server's 12, or falls back to the first, 10, when the server names 99. Deleting index 0 while
  // 12 is selected keeps 12, and the indices 3 and -1 leave the selection alone.
  const struct {
    int selected, deleted, server_choice, then_selected;
  } cases[] = {{1, 1, 12, 12}, {1, 1, 99, 10}, {2, 0, 11, 12},
               {0, 2, 11, 10}, {1, 3, 10, 11}, {1, -1, 10, 11}};
  for (const auto& [selected, deleted, server_choice, then_selected] : cases) {
    account.ClearAvatar();
    for (const int id : {10, 11, 12}) Add(id);
    account.SelectPlayer(selected);
    account.DeleteAvatar(deleted, server_choice);
    EXPECT_EQ(account.GetAvater()->Avatar_ID, then_selected) << selected << deleted;
  }
  for (int left = 3; left > 0; --left) account.DeleteAvatar(0, 0);
  EXPECT_EQ(account.GetAvater(), nullptr);
  EXPECT_EQ(account.GetNickname(), "");
}

TEST_F(AccountTest, ALatePhotoFindsItsOwnAvatarOrIsDropped) {
  for (const int id : {1, 2, 3}) {
    // Each photo is as many pixels wide as its avatar's id, so widths 2 and 3 at the shifted
    // indices show that late photos followed their avatars.
    proxy.Always(fmt::format("/{}.png", id),
                 test::Reply::Body(platform::Image::Filled(id, 1, kWhite).EncodePng()));
    Add(id, ProfileInfo::kPhotoCharacter + 1);
  }
  Add(4);
  account.DeleteAvatar(0, 0);
  Wait(0.2);
  EXPECT_EQ(account.GetCharacterImg(0).Width(), 2);
  EXPECT_EQ(account.GetCharacterImg(1).Width(), 3);
  EXPECT_FALSE(account.GetCurCharacterImg());
}

TEST_F(AccountTest, TheUnreadFlagsAreReadLeniently) {
  // Here 0 and "N" count as unread; false, null, empty text and "False" do not.
  for (const auto& [flag, unread] : {std::pair<Json, bool>(0, true),
                                     {"N", true},
                                     {"TRUE", true},
                                     {"False", false},
                                     {"", false},
                                     {false, false},
                                     {Json(), false}}) {
    account.Refresh_ByRemote(Json::Object({{"qnaReadYn", flag}}));
    EXPECT_EQ(account.IsNoti(), unread) << flag.Dump();
  }
}

}  // namespace
}  // namespace lyrabee::Container
