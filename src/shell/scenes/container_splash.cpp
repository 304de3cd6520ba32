/*
 * An arrow click asks the centring widget for a neighbouring page, and the widget's centre event
 * then updates the page number, the arrows and the listener, so swipes and clicks share one path.
 */
#include "shell/scenes/container_splash.h"

#include "engine/widgets/scroll_view.h"

namespace lyrabee::Container {

void Container_Splash::OnStart() {
  ui_.ConterOnChild->on_center = {this, &Container_Splash::OnCenter};
  ui_.ConterOnChild->CenterOn(ui_.ConterOnChild->GetNode().Child(0), /*glide=*/false);
}

void Container_Splash::OnCenter(Node& page) {
  CurPage = page.SiblingIndex();
  ui_.Obj_Arrow_Left->SetActive(CurPage > 0);
  ui_.Obj_Arrow_Right->SetActive(CurPage < page.Parent()->ChildCount() - 1);
  ui_.on_page(CurPage);
}

void Container_Splash::CenterOn(int page) {
  const Node& pages = ui_.ConterOnChild->GetNode();
  // With 3 pages, a request for page -1 or 3 is dropped.
  if (page >= 0 && page < pages.ChildCount()) ui_.ConterOnChild->CenterOn(pages.Child(page));
}

}  // namespace lyrabee::Container
