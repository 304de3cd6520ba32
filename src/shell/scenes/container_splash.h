#pragma once

#include <vector>

#include "engine/node.h"

namespace lyrabee {
class CenterOnChild;
}

namespace lyrabee::Container {

/// The onboarding pages, which are swiped or turned with two arrows.
class Container_Splash : public Component {
 public:
  struct Setup {
    /// The pages are the children of its node.
    Ref<CenterOnChild> ConterOnChild;
    Ref<Node> Obj_Arrow_Left;
    Ref<Node> Obj_Arrow_Right;
    /// Told the page that has come to the middle.
    Action<int> on_page;
  };
  explicit Container_Splash(Setup setup) : ui_(std::move(setup)) {}

  void OnClick_Next() { CenterOn(CurPage + 1); }
  void OnClick_Back() { CenterOn(CurPage - 1); }
  void OnClick_ClosePage() { SetActive(false); }

 protected:
  void OnStart() override;

 private:
  void OnCenter(Node& page);
  void CenterOn(int page);

  Setup ui_;
  int CurPage = 0;
};

}  // namespace lyrabee::Container
