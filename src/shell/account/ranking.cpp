/*
 * Requests the week's ranking and shows the screen only when the answer arrives. The same list of
 * entries fills the podium and the rows through Fill, which uses the virtual Init and Clear of
 * Container_Rank_Top; a row's versions run the base ones for name and face, then add rank, score
 * and bonus.
 */
#include "shell/account/ranking.h"

#include "base/text.h"
#include "core/net/network_manager.h"
#include "shell/overlay/common_ui.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kNobody = "-";
constexpr int kNobodysHead = 3;

/// The server sends some values as texts and some as numbers.
std::string AsSent(const Json& value) { return value.IsNumber() ? value.Dump() : value.AsString(); }

// Runs over the places, not the entries: with 20 places and 12 entries the last 8 are cleared, so
// nothing of an earlier answer stays, and with 25 entries the last 5 are dropped.
void Fill(const std::vector<Ref<Container_Rank_Top>>& places, const std::vector<Json>& entries) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    i < entries.size() ? places[i]->Init(entries[i]) : places[i]->Clear();
  }
}

}  // namespace

void Container_Rank_Top::Clear() {
  ProfileInfo nobody;
  nobody.NickName = kNobody;
  nobody.Head_ID = kNobodysHead;
  ShowAvatar(nobody);
}

void Container_Rank_Top::Init(const Json& jd) { ShowAvatar(ProfileInfo(jd["avatar"])); }

void Container_Rank_Top::ShowAvatar(const ProfileInfo& profile) {
  ui_.Txt_Nick->SetText(profile.NickName);
  ui_.Avatar_Face->Init(profile);
}

void Container_RankItem::Clear() {
  Container_Rank_Top::Clear();
  InitRank_Num(0);
  row_.Txt_Score->SetText(kNobody);
  row_.Obj_Bonus->SetActive(false);
}

void Container_RankItem::Init(const Json& jd) {
  Container_Rank_Top::Init(jd);
  InitRank_Num(jd["ranking"].AsInt());
  row_.Txt_Score->SetText(AsSent(jd["rankingValue"]));
  const int bonus = jd["rewardPoint"].AsInt();
  row_.Obj_Bonus->SetActive(bonus != 0);
  row_.Txt_BonusPoint->SetText(std::to_string(bonus));
}

void Container_RankItem::InitRank_Num(int rank) {
  // With three medals, rank 2 shows the second medal, rank 4 the text "4" and rank 0 the text "-".
  // The rank comes from the entry itself, so two entries that share rank 1 both get the first
  // medal.
  const bool has_medal = rank >= 1 && rank <= std::ssize(row_.Ar_Sprite_Ranks);
  row_.Sp_Rank->SetActive(has_medal);
  if (has_medal) row_.Sp_Rank->SetArt(row_.Ar_Sprite_Ranks[rank - 1]);
  row_.Txt_Rank->SetActive(!has_medal);
  row_.Txt_Rank->SetText(rank >= 1 ? std::to_string(rank) : kNobody);
}

void Container_Rank::Show() {
  // Captured by value below, because the answer may arrive after Show has returned. It also serves
  // as the request's second callback.
  const Action<> back{this, &Container_Rank::OnClick_Back};
  const auto show = [this, back](const Json& answer) {
    UIPanelObject::Show();
    Init_RankList(answer);
    CommonUI::Instance().ShowCommonButton(CommonButtonType::Back, back);
  };
  NetworkManager::Instance().Request_Rank_List({this, show}, back);
}

void Container_Rank::OnClick_Back() {
  CommonUI::Instance().HideCommonButton(CommonButtonType::Back);
  MainUI->ChangeState(Container_Main_State::MainMap);
}

void Container_Rank::Init_RankList(const Json& res) {
  Fill(ui_.Ar_TopRank, res["rankList"].Items());
  Fill(ui_.arRankItems, res["rankList"].Items());
  ui_.Txt_MyRank->SetText("Top " + AsSent(res["myRanking"]));
  ui_.Txt_MyPoint->SetText(AsSent(res["myRankingPoint"]));
  ui_.Txt_Week->SetText(
      text::ReplaceAll(AsSent(res["rankingStartDt"]) + "~" + AsSent(res["rankingEndDt"]), "\"", ""));
  ui_.scrollView->ResetPosition();
}

}  // namespace lyrabee::Container
