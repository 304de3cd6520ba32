#pragma once

#include "engine/placed.h"
#include "shell/kit/boards.h"

namespace lyrabee::Veltrano_Auth {

void BuildAuthScene(Node& scene);

// The scene's pieces. Each panel is added hidden.
void AddMainPanel(Node& panels);
void AddLoginPanel(Node& panels);
void AddEmailCheckPanel(Node& panels);
/// The terms open over all that `scene` holds so far.
void AddJoinPanel(Node& panels, Node& scene);
void AddWelcomePanel(Node& panels);
void AddDormantPanel(Node& panels);
void AddFindPassPanel(Node& panels);
void AddAccountKindPanel(Node& parent);

inline constexpr int kLongestEmail = 100;
/// "Password", with the eye that shows and masks it.
Placed<TextInput> AddPasswordField(Node& parent, float width);
/// A wood-coloured glyph for the right end of a field.
Placed<Button> AddFieldButton(Node& parent, std::string name, const char* glyph);
/// "Kakao" and "Naver", each over its name.
Placed<Button> AddKakaoButton(Node& parent);
Placed<Button> AddNaverButton(Node& parent);
/// "Back", which the back key presses too.
Placed<Button> AddBackButton(Node& panel, const Action<>& back);

}  // namespace lyrabee::Veltrano_Auth
