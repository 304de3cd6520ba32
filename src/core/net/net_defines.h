#pragma once

#include <string>

#include "core/account/language_type.h"

namespace lyrabee::Container {

/// How an account signs in. Veltrano is the app's own e-mail account.
enum class Auth_Type { Veltrano, Kakao, Naver, Google, Facebook, Guest };

/// The table of addresses. What follows from the flavour or the settings is a function; an unknown flavour
/// gives empty texts.
namespace NetDefines {

std::string SERVER_URL();
std::string APP_CLIENT_KEY();
std::string API_PLAYER_CHECK_EMAIL();

// The policy pages: whole addresses in the domestic flavour, paths in the global one. See `PageAddress`.
std::string URL_PROVISION();
std::string URL_PRIVACY();
std::string URL_MARKETING();
/// The address to open for one of the three values above.
std::string PageAddress(const std::string& page);

std::string URL_YOUTUBE_PROVISION();

/// Ends with "/".
std::string AZURE_STORAGE_URL();
inline constexpr const char* AZURE_CONTAINER_DOWNLOAD = "download/";
inline constexpr const char* AZURE_CONTAINER_UPLOAD = "upload/";
inline constexpr const char* AZURE_CONTAINER_UPLOAD_PROFILE = "Profile/";
inline constexpr const char* AZURE_CONTAINER_RESULT_MESSAGE = "resources/NetResultMessage.json";

inline constexpr const char* API_SESSION_START = "/session/start";
inline constexpr const char* API_SESSION_CHECK = "/session/check";
inline constexpr const char* API_SESSION_LOGIN = "/session/login";
inline constexpr const char* API_PLAYER_JOIN = "/player/join";
inline constexpr const char* API_PLAYER_CHECK_SNS_ACCOUNT = "/player/check-sns-account";
inline constexpr const char* API_PLAYER_AVATAR_LIST = "/player/avatar-list";
inline constexpr const char* API_PLAYER_MAKE_AVATAR = "/player/make-avatar";
inline constexpr const char* API_PLAYER_DELETE_AVATAR = "/player/del-avatar";
inline constexpr const char* API_PLAYER_CHANGE_AVATAR_INFO = "/player/change-avatarinfo";
inline constexpr const char* API_PLAYER_CHOOSE_AVATAR = "/player/choose-avatar";
inline constexpr const char* API_PLAYER_CHANGE_KID_INFO = "/player/change-kidinfo";
inline constexpr const char* API_PLAYER_ATTEND_INFO = "/player/attendinfo";
inline constexpr const char* API_PLAYER_SEARCH_PASS = "/player/search-password";
inline constexpr const char* API_PLAYER_RESIGN = "/player/resign";
inline constexpr const char* API_PLAYER_CHECK_PASS = "/player/check-id-pwd";
inline constexpr const char* API_PLAYER_CHANGE_INFO = "/player/change-userinfo";
inline constexpr const char* API_STUDY_LIST = "/study/list";
inline constexpr const char* API_STUDY_START = "/study/start";
inline constexpr const char* API_STUDY_END = "/study/end";
inline constexpr const char* API_STUDY_PERFORM_LIST = "/study/performance-list";
inline constexpr const char* API_STUDY_UPLOAD_PERFORM = "/study/upload-performance";
inline constexpr const char* API_STUDY_CANGE_PERFORM = "/study/change-performance";
inline constexpr const char* API_STUDY_CHANGE_TYPE = "/study/change-studytype";
inline constexpr const char* API_NOTICE_LIST = "/notice/list";
inline constexpr const char* API_MESSAGE_LIST = "/message/list";
inline constexpr const char* API_MESSAGE_GET_EPOINT = "/message/get-epoint";
inline constexpr const char* API_HELP_QNA_LIST = "/help/qna-list";
inline constexpr const char* API_HELP_QNA_ADD = "/help/add-qna";
inline constexpr const char* API_HELP_CHANGE_USER_READ = "/help/change-userread";
inline constexpr const char* API_RELOAD_ALL = "/reload/all";
inline constexpr const char* API_RELOAD_RESOURCE = "/reload/resource";
inline constexpr const char* API_RANK_LIST = "/rank/list";

/// The letter that the server knows the type by; empty for the app's own accounts.
std::string GetAuthTypeToString(Auth_Type auth_type);
std::string GetCountryCode(LanguageType language_type);

}  // namespace NetDefines
}  // namespace lyrabee::Container
