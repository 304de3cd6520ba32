/*
 * Calls Instance() on five core singletons in a fixed order, settings first and recording last, so
 * that each has been asked for at boot.
 */
#include "core/services.h"

#include "core/account/language_manager.h"
#include "core/account/setting_manager.h"
#include "core/media/record_manager.h"
#include "core/media/sound_manager.h"
#include "core/net/network_manager.h"

namespace lyrabee::Container {

void StartCoreServices() {
  SettingManager::Instance();
  LanguageManager::Instance();
  NetworkManager::Instance();
  SoundManager::Instance();
  RecordManager::Instance();
}

}  // namespace lyrabee::Container
