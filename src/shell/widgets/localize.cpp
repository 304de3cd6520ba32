/*
 * Sets a label's text and font, or a picture's art, for the current language, on start, when the
 * language changes and when the node is enabled again.
 */
#include "shell/widgets/localize.h"

#include "core/account/language_manager.h"
#include "engine/widgets/picture.h"

namespace lyrabee {

using Container::LanguageManager;

int UILocalize::CurrentLanguage() { return static_cast<int>(LanguageManager::Instance().CurLanguage); }

void UILocalize::OnStart() {
  mStarted = true;
  OnLocalize();
  LanguageManager::Instance().OnLanguageChanged.Add({this, &UILocalize::OnLocalize});
}

void UILocalize::OnEnable() {
  // Until `OnStart` has run there is nothing to refresh, as it localizes by itself.
  if (mStarted) OnLocalize();
}

void UILocalizeText::OnLocalize() {
  auto* lbl = GetNode().Get<Label>();
  if (!lbl) return;
  // Saved before `SetText` replaces the text, so later calls look up the same key.
  if (key.empty()) key = lbl->Text();
  if (key.empty()) return;

  lbl->SetText(LanguageManager::Instance().GetText(TextKey(key)));
  TextStyle style = lbl->Style();
  style.font = font[CurrentLanguage()];
  lbl->SetStyle(style);
}

void UILocalizeSprite::OnLocalize() {
  auto* sp = GetNode().Get<Picture>();
  if (!sp) return;
  sp->SetArt(arSprites[CurrentLanguage()]);
  sp->SetSizeFromArt();
}

}  // namespace lyrabee
