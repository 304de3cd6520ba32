/*
 * Gives the attribution plug-in its developer key and the app id, then starts it with the key and
 * the receiver; `DevKey` must be set before `OnStart` runs.
 */
#include "signin/providers/attribution_manager.h"

#include "core/net/version_manager.h"
#include "signin/providers/desktop_plugin.h"

namespace lyrabee::Container {

void AttributionManager::OnStart() {
  const ServerAddresses& settings = VersionManager::Instance().Addresses;
  const DesktopPlugin service = DesktopPlugin::getInstance(DesktopPlugin::Kind::kAttribution);
  service.Call("setDevKey", {DevKey});
  service.Call("setAppId", {settings.analytics_app_id});
  service.Call("init", {DevKey, settings.analytics_receiver});
}

}  // namespace lyrabee::Container
