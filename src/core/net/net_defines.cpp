/*
 * Works out the addresses and codes that depend on the app's flavour or on the settings. Nearly
 * everything goes through ByFlavour, which picks the domestic or the global text. Values are read
 * from VersionManager at each call, so they are only right once it has its addresses and flavour.
 */
#include "core/net/net_defines.h"

#include "core/net/version_manager.h"

namespace lyrabee::Container::NetDefines {
namespace {

constexpr const char* kTermsPage = "/assets/policies.htm";
constexpr const char* kPrivacyPage = "/assets/privacy.htm";
constexpr const char* kMarketingPage = "/assets/marketing.htm";

const ServerAddresses& Addresses() { return VersionManager::Instance().Addresses; }

// Both texts are built before the choice, so neither argument may rely on the flavour being its
// own.
std::string ByFlavour(std::string domestic, std::string global) {
  switch (VersionManager::Instance().Ver) {
    case VersionState::DOMESTIC:
      return domestic;
    case VersionState::GLOBAL:
      return global;
  }
  return {};
}

std::string PolicyPage(const std::string& domestic_setting, const char* path) {
  // A domestic setting replaces the whole address; without one, the page is looked for on the
  // server. The global flavour ignores the setting and returns the bare path.
  return ByFlavour(domestic_setting.empty() ? SERVER_URL() + path : domestic_setting, path);
}

}  // namespace

std::string SERVER_URL() { return ByFlavour(Addresses().api_url + "/lb-webapp", Addresses().api_url); }
std::string APP_CLIENT_KEY() { return ByFlavour("lyra-bee", "gl-lyra-bee"); }
std::string API_PLAYER_CHECK_EMAIL() { return ByFlavour("/player/check-email", "/player/check-id"); }

std::string URL_PROVISION() { return PolicyPage(Addresses().terms_url, kTermsPage); }
std::string URL_PRIVACY() { return PolicyPage(Addresses().privacy_url, kPrivacyPage); }
// With no setting to pass, the domestic address is built from SERVER_URL each time.
std::string URL_MARKETING() { return PolicyPage("", kMarketingPage); }
// Global "/assets/privacy.htm" gets the server's address in front; a domestic value is whole
// already and comes back unchanged.
std::string PageAddress(const std::string& page) { return ByFlavour(page, SERVER_URL() + page); }

std::string URL_YOUTUBE_PROVISION() { return Addresses().video_terms_url; }
std::string AZURE_STORAGE_URL() { return Addresses().blob_url; }

std::string GetAuthTypeToString(Auth_Type auth_type) {
  switch (auth_type) {
    case Auth_Type::Kakao:
      return "K";
    case Auth_Type::Naver:
      return "N";
    case Auth_Type::Google:
      return "G";
    case Auth_Type::Facebook:
      return "F";
    case Auth_Type::Guest:
      return "T";
    default:
      return "";
  }
}

// Every language but Korean counts as "us".
std::string GetCountryCode(LanguageType language_type) {
  return language_type == LanguageType::Kor ? "kr" : "us";
}

}  // namespace lyrabee::Container::NetDefines
