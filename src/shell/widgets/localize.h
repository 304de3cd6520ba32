#pragma once

#include <array>

#include "core/account/language_type.h"
#include "core/account/text_key.h"
#include "engine/art.h"
#include "engine/widgets/label.h"

namespace lyrabee {

/// Something on a node that follows the interface language.
class UILocalize : public Component {
 public:
  virtual void OnLocalize() = 0;

 protected:
  template <class T>
  using PerLanguage = std::array<T, static_cast<int>(Container::LanguageType::End)>;
  static int CurrentLanguage();

  void OnStart() override;
  void OnEnable() override;

 private:
  bool mStarted = false;
};

/// Keeps the label on its node showing the text of a key. Without a key, the label's own text is the key.
class UILocalizeText : public UILocalize {
 public:
  UILocalizeText() = default;
  explicit UILocalizeText(TextKey text) : key(text.name) {}

  void OnLocalize() override;

  std::string key;
  PerLanguage<Font> font{Font::kInterface, Font::kInterface};
};

/// There is one kind of label, so one component serves the texts of the games too.
using UILocalizeText_Ugui = UILocalizeText;

/// Keeps the picture on its node showing the art of the current language, at that art's own size.
class UILocalizeSprite : public UILocalize {
 public:
  UILocalizeSprite(Art english, Art korean) : arSprites{std::move(english), std::move(korean)} {}

  void OnLocalize() override;

  PerLanguage<Art> arSprites;
};

}  // namespace lyrabee
