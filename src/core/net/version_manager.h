#pragma once

#include <string>

#include "core/account/singleton.h"

namespace lyrabee::Container {

/// The market that the app serves.
enum class VersionState { DOMESTIC, GLOBAL };

/// Where the outside world is. Each field is the setting of the same name.
struct ServerAddresses {
  std::string api_url;   ///< The API's host, without "/" at the end and without the flavour's base path.
  std::string blob_url;  ///< Ends with "/".
  std::string storage_account;
  std::string storage_key;  ///< Base64

  // The domestic flavour's policy pages. Left empty, they are the server's own.
  std::string terms_url;
  std::string privacy_url;

  // Pages outside the app. What would open one that is left empty is not offered.
  std::string store_url;
  std::string video_channel_url;
  std::string how_to_video_url;
  std::string video_terms_url;
  std::string community_url;
  std::string find_id_url;
  std::string find_password_url;

  std::string naver_api_url = "https://openapi.naver.com";
  /// A guest's address is the device's id at this domain. No mail is ever sent there.
  std::string guest_mail_domain = "guest.invalid";

  // The app's registrations with outside services. The secret and the key are never logged.
  std::string naver_client_id;
  std::string naver_client_secret;
  std::string naver_client_name = "Lyrabee";
  std::string analytics_dev_key = "YOUR_DEV_KEY";
  std::string analytics_app_id = "org.lyrabee.app";
  std::string analytics_receiver = "AttributionCallbacks";
};

/// Holds the flavour and the addresses. The app sets both at boot, before any other service is made.
class VersionManager : public Singleton<VersionManager> {
 public:
  VersionState Ver = VersionState::GLOBAL;
  ServerAddresses Addresses;
};

}  // namespace lyrabee::Container
