/*
 * Loads the device's settings when the service wakes and writes them back through SaveManager
 * under one key. The first run, or a stored value that cannot be read, ends with the defaults in
 * memory and in storage.
 */
#include "core/account/setting_manager.h"

#include <algorithm>

#include "core/account/save_manager.h"
#include "core/account/shell_link.h"

namespace lyrabee::Container {
namespace {

constexpr const char* kSettingKey = "Setting_Save";

}  // namespace

// The fields are stored by position, without names, so FromJson must read them in this same order.
Json SettingInfo::ToJson() const { return Json::Array({IsShowPushMsg, IsPlayBGM, IsPushAgree}); }

std::optional<SettingInfo> SettingInfo::FromJson(const Json& fields) {
  // A list of another length is refused whole, so adding a field makes settings stored earlier
  // fall back to the defaults.
  if (fields.Items().size() != 3 || !std::ranges::all_of(fields.Items(), &Json::IsBool)) return {};
  return SettingInfo{fields.At(0).AsBool(), fields.At(1).AsBool(), fields.At(2).AsBool()};
}

void SettingManager::RegisterInstance() {
  Singleton::RegisterInstance();
  LoadSetting();
}

void SettingManager::LoadSetting() {
  const auto stored = SaveManager::Instance().LoadData<SettingInfo>(kSettingKey);
  Info = stored.value_or(SettingInfo());
  if (!stored) SaveSetting();
}

void SettingManager::SaveSetting() { SaveManager::Instance().SaveData(kSettingKey, Info); }

void SettingManager::CheckPushAgree(Action<> callback_ok, Action<> callback_cancle) {
  if (Info.IsPushAgree) return callback_ok();
  // Only OK counts as consent; Cancle and Close both refuse and also turn the messages off. The
  // fields change before the callback runs, so it sees the answer.
  const auto answered = [this, callback_ok, callback_cancle](PopupResult result) {
    const bool agreed = result == PopupResult::OK;
    Info.IsPushAgree = Info.IsShowPushMsg = agreed;
    (agreed ? callback_ok : callback_cancle)();
    SaveSetting();
  };
  Shell().ShowPushAgree({this, answered});
}

}  // namespace lyrabee::Container
