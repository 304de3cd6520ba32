/*
 * Brings both providers' sign-ins to the one form of `ProviderAction`. Kakao delivers key and
 * address at once, without a name, while Naver's sign-in yields only a token, so the profile is
 * asked for in a second step.
 */
#include "signin/providers/provider_account.h"

#include "signin/providers/kakao_oauth.h"
#include "signin/providers/naver_oauth.h"

namespace lyrabee::Veltrano_Auth {

using Container::Auth_Type;

void AskKakao(const ProviderAction& then) {
  KakaoOauthPlugin::KakaoOauth::Login(
      {then.Owner(),
       [then](const std::string& uid, const std::string& email) { then(Auth_Type::Kakao, uid, email, ""); }});
}

void AskNaver(const ProviderAction& then) {
  using NaverOauthPlugin::NaverOauth;
  const Action<const Json&> read{then.Owner(), [then](const Json& profile) {
                                   const Json& id = profile["id"];
                                   // The id may come as a number or as text: 42 and "42" both give
                                   // "42".
                                   const std::string uid = id.IsInteger() ? id.Dump() : id.AsString();
                                   if (uid.empty()) return;
                                   then(Auth_Type::Naver, uid, profile["email"].AsString(),
                                        profile["name"].AsString());
                                 }};
  NaverOauth::Login({then.Owner(), [read] { NaverOauth::ME(read); }});
}

}  // namespace lyrabee::Veltrano_Auth
