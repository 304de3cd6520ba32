#pragma once

#include <optional>

#include "base/json.h"
#include "core/account/singleton.h"

namespace lyrabee::Container {

/// The settings of the device, shared by all its accounts.
struct SettingInfo {
  Json ToJson() const;
  static std::optional<SettingInfo> FromJson(const Json& fields);

  bool IsShowPushMsg = true;
  bool IsPlayBGM = true;
  bool IsPushAgree = false;
};

/// Holds the device's settings. Callers change `Info` and then call SaveSetting.
class SettingManager : public Singleton<SettingManager> {
 public:
  /// Stores the defaults when there is nothing to load.
  void LoadSetting();
  void SaveSetting();
  /// Asks for consent to push messages, unless it has been given.
  void CheckPushAgree(Action<> callback_ok, Action<> callback_cancle);
  /// The settings have no field for this choice, so it only stores them as they are.
  void SetNotShowVideoToday() { SaveSetting(); }

  SettingInfo Info;

 protected:
  void RegisterInstance() override;
};

}  // namespace lyrabee::Container
