#pragma once

#include "base/json.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "shell/scenes/main_panel.h"
#include "shell/widgets/avatar_face.h"

namespace lyrabee::Container {

/// The name and the face of one entry of the ranking: a place on the podium, or a part of a row.
class Container_Rank_Top : public Component {
 public:
  struct Setup {
    Ref<Label> Txt_Nick;
    Ref<Container_Avater_Face> Avatar_Face;
  };

  explicit Container_Rank_Top(Setup setup) : ui_(std::move(setup)) {}

  virtual void Clear();
  virtual void Init(const Json& jd);

 private:
  void ShowAvatar(const ProfileInfo& profile);

  Setup ui_;
};

/// One row of the ranking.
class Container_RankItem : public Container_Rank_Top {
 public:
  struct Setup {
    Container_Rank_Top::Setup who;
    Ref<Label> Txt_Rank;
    Ref<Picture> Sp_Rank;
    /// The medals, from the first place on.
    std::vector<Art> Ar_Sprite_Ranks;
    Ref<Label> Txt_Score;
    Ref<Node> Obj_Bonus;
    Ref<Label> Txt_BonusPoint;
  };

  explicit Container_RankItem(Setup setup) : Container_Rank_Top(setup.who), row_(std::move(setup)) {}

  void Clear() override;
  void Init(const Json& jd) override;

 private:
  /// Below 1 there is neither a medal nor a number.
  void InitRank_Num(int rank);

  Setup row_;
};

/// The week's ranking. It shows only once the server has answered.
class Container_Rank : public Container_Main_Screen {
 public:
  struct Setup {
    Ref<Label> Txt_MyRank;
    Ref<Label> Txt_MyPoint;
    Ref<ScrollView> scrollView;
    Ref<Label> Txt_Week;
    std::vector<Ref<Container_Rank_Top>> Ar_TopRank;
    /// Entries beyond these are not shown.
    std::vector<Ref<Container_Rank_Top>> arRankItems;
  };

  explicit Container_Rank(Setup setup) : ui_(std::move(setup)) {}

  void Show() override;
  void OnClick_Back();

 private:
  void Init_RankList(const Json& res);

  Setup ui_;
};

}  // namespace lyrabee::Container
