#pragma once

#include <vector>

#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "shell/scenes/main_panel.h"
#include "shell/widgets/song_gallery_item.h"

namespace lyrabee::Container {

/// The song gallery: the account's performances as the server lists them, newest first, by step or by title.
class Container_SongFolios : public Container_Main_Screen {
 public:
  struct Setup {
    /// It hangs from its top edge, which makes way for the search bar.
    Ref<ScrollView> scrollView;
    Ref<Grid> gridItems;
    /// Attaches a `Container_SongFolios_Item`.
    Template objSongItem;
    Ref<Node> objEmptyPanel;
    Ref<TextInput> inputSearch;
    Ref<Node> objNotFoundItem;
    Ref<Node> objSearch;
    Ref<Label> txtFound;
    /// All steps, then steps 1 to 3.
    std::vector<Ref<Button>> arStepBtn;
  };
  /// Binds the filter buttons and the search input.
  explicit Container_SongFolios(Setup setup);

  void Show() override;
  /// 0 for all steps.
  void OnClick_Filter(int step);
  void OnClick_Search();
  void OnValueChanged_Filter(const std::string& value);
  /// Starts a new performance in the first lesson of the filter's step.
  void OnClick_GoMakeFolio();
  void OnClick_Item(const std::string& video_Path) const;
  void OnClick_Back() const;

  /// The server lists the oldest first.
  void InitByRemote(const Json& remote_data);
  /// Lists the song folio's files instead. False when it has none.
  bool ReadSongVideos();

 private:
  Container_SongFolios_Item& ItemAt(std::size_t position);
  /// Returns how many entries show.
  int ShowItems(const std::function<bool(const Container_SongFolios_Item&)>& is_wanted) const;
  void SetSearching(bool searching);
  void OpenPerformance();

  Setup ui_;
  std::vector<Ref<Container_SongFolios_Item>> ItemList;
  /// Of the list without the search bar.
  Vec2 scrollOriPos;
  Vec2 list_size_;
  bool IsSearching = false;
  int CurStep = 1;
};

void BuildSongGallery(Node& screen);

}  // namespace lyrabee::Container
