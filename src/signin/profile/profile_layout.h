#pragma once

#include "engine/widgets/text_input.h"
#include "shell/kit/buttons.h"
#include "shell/overlay/panels.h"
#include "shell/widgets/avatar_body.h"

namespace lyrabee::Container {

class Container_Login_Drag;

void BuildProfileScene(Node& scene);

// The pages. Each is added hidden, to the node of the scene's controller.
UIPanelObject& AddHubPage(Node& scene);
UIPanelObject& AddSelectPage(Node& scene);
UIPanelObject& AddCustomPage(Node& scene);
UIPanelObject& AddCropPage(Node& scene);
UIPanelObject& AddCameraPage(Node& scene);
UIPanelObject& AddIntoMapPage(Node& scene);
UIPanelObject& AddNicknamePage(Node& scene);
UIPanelObject& AddQuickCreatePage(Node& scene);

// What several pages show.
/// A hidden page in the playroom.
Placed<Node> AddPlayroomPage(Node& scene, std::string name);
Placed<Picture> AddPageTitle(Node& page, TextKey title);
/// "Next", pulsing in the bottom right corner.
Placed<Button> AddNextButton(Node& page);
/// Stars that burst out whenever the node, hidden at first, is shown.
Placed<Node> AddChoiceSparkles(Node& parent);
/// The island, and the avatar on its cloud.
Container_Login_Drag& AddMapAndAvatar(Node& page);
Placed<TextInput> AddNicknameField(Node& parent, float width);

}  // namespace lyrabee::Container
