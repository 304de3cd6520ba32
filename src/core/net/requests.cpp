/*
 * Turns the request records into the JSON bodies that the server receives. Each method writes all
 * fields of its record and checks none of them, so a field left alone goes out as 0 or as empty
 * text instead of being omitted. The keys belong to the protocol: a member can be renamed freely,
 * but its quoted key cannot. Callers fill several records by position, so the order of the members
 * in the struct matters to them as well.
 */
#include "core/net/requests.h"

namespace lyrabee::Container {

Json Json_Req_Session_Start::ToJson() const {
  return Json::Object({{"countryCode", countryCode}, {"deviceId", deviceId}, {"appClientKey", appClientKey}});
}

// All three ways to sign in share this body, and the unused ones stay visible in it. A login by
// account 12 alone sends "userIdx" 12 with an empty "userEmail", "userPassword", "sns" and
// "snsUserKey".
Json Json_Req_Session_Login::ToJson() const {
  return Json::Object({{"userEmail", userEmail},
                       {"userIdx", userIdx},
                       {"userPassword", userPassword},
                       {"countryCode", countryCode},
                       {"sns", sns},
                       {"snsUserKey", snsUserKey},
                       {"deviceId", deviceId},
                       {"deviceInfo", deviceInfo},
                       {"os", os}});
}

Json Json_Req_Player_Check_SNS_Account::ToJson() const {
  return Json::Object({{"sns", sns}, {"snsUserKey", snsUserKey}});
}

// "marketingAgreeYn" goes out as the number 0 or 1, unlike the other fields, which are text.
Json Json_Req_Player_Join::ToJson() const {
  return Json::Object({{"password", password},
                       {"countryCode", countryCode},
                       {"name", name},
                       {"email", email},
                       {"telNo", telNo},
                       {"birth", birth},
                       {"sns", sns},
                       {"snsUserKey", snsUserKey},
                       {"deviceId", deviceId},
                       {"deviceInfo", deviceInfo},
                       {"os", os},
                       {"marketingAgreeYn", marketingAgreeYn}});
}

Json Json_Req_Player_Check_Email::ToJson() const {
  return Json::Object({{"email", email}, {"deviceId", deviceId}});
}

// The address that the user typed is sent under the key "userId", not "email".
Json Json_Req_Player_Search_Pass::ToJson() const {
  return Json::Object({{"userId", userId}, {"countryCode", countryCode}});
}

Json Json_UserIdx::ToJson() const { return Json::Object({{"userIdx", userIdx}}); }

// The second activity of a lesson, when it is not the game, sends "act" 2 and "stage" 0; the
// game's third stage sends "stage" 3.
Json Json_Req_Study_Start::ToJson() const {
  return Json::Object(
      {{"userIdx", userIdx}, {"step", step}, {"lesson", lesson}, {"act", act}, {"stage", stage}});
}

// "nextStage" tells the server how the play ended: losing stage 2 sends 2 again, and finishing
// sends 0.
Json Json_Req_Study_End::ToJson() const {
  return Json::Object(
      {{"userIdx", userIdx}, {"playIdx", playIdx}, {"lpoint", lpoint}, {"nextStage", nextStage}});
}

Json Json_Req_Stury_Change_Type::ToJson() const {
  return Json::Object(
      {{"userIdx", userIdx}, {"studyTypeLesson", studyTypeLesson}, {"studyTypeActivity", studyTypeActivity}});
}

Json Json_Req_Stury_Upload_Perform::ToJson() const {
  return Json::Object({{"userIdx", userIdx},
                       {"avatarIdx", avatarIdx},
                       {"step", step},
                       {"lesson", lesson},
                       {"title", title},
                       {"shareYn", shareYn},
                       {"movieUrl", movieUrl},
                       {"thumbUrl", thumbUrl}});
}

// Names only the performance and its new title; the account is not part of the body.
Json Json_Req_Stury_Change_Perform::ToJson() const {
  return Json::Object({{"songmovieIdx", songmovieIdx}, {"title", title}});
}

// "character" is copied as it stands, so the caller must already have added 1: CharacterType 0 has
// to arrive here as 1.
Json Json_Req_Player_MakeAvatar::ToJson() const {
  return Json::Object({{"userIdx", userIdx},
                       {"avatarName", avatarName},
                       {"character", character},
                       {"head", head},
                       {"face", face},
                       {"body", body},
                       {"imgUrl", imgUrl}});
}

Json Json_Req_Player_Avatar::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"avatarIdx", avatarIdx}});
}

Json Json_Req_Player_Change_AvatarInfo::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"avatarIdx", avatarIdx}, {"avatarName", avatarName}});
}

// The age is text like the name, so an age of 6 is sent as "6" and not as a number.
Json Json_Req_Player_Kid_Info::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"kidName", kidName}, {"kidAge", kidAge}, {"kidSex", kidSex}});
}

Json Json_Req_Player_Resign::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"countryCode", countryCode}});
}

Json Json_Req_Player_Check_Pass::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"password", password}});
}

Json Json_Req_Player_Change_Info::ToJson() const {
  return Json::Object({{"userIdx", userIdx},
                       {"password", password},
                       {"newpassword", newpassword},
                       {"countryCode", countryCode}});
}

Json Json_Req_Message_Get_EPoint::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"postIdx", postIdx}});
}

Json Json_Req_Help_QnA_Add::ToJson() const {
  return Json::Object({{"userIdx", userIdx}, {"title", title}, {"question", question}});
}

// "msgQnaIdx" can be the index of a message or of a question, and only "readType" tells them
// apart: 15 with type 1 is a message, 15 with type 2 a question.
Json Json_Req_Help_Change_Read::ToJson() const {
  return Json::Object({{"msgQnaIdx", msgQnaIdx}, {"readType", readType}, {"userIdx", userIdx}});
}

}  // namespace lyrabee::Container
