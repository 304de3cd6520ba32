#pragma once

#include <string>

#include "base/json.h"

// The bodies of the server requests. Each is sent with every field, in this order and under these names.
namespace lyrabee::Container {

// --- Session and sign-in ---

struct Json_Req_Session_Start {
  std::string countryCode;
  std::string deviceId;
  std::string appClientKey;

  Json ToJson() const;
};

/// Filled in one of three ways: e-mail and password, `sns` and its key, or `userIdx` alone.
struct Json_Req_Session_Login {
  std::string userEmail;
  int userIdx = 0;
  std::string userPassword;
  std::string countryCode;
  std::string sns;
  std::string snsUserKey;
  std::string deviceId;
  std::string deviceInfo;
  std::string os;

  Json ToJson() const;
};

struct Json_Req_Player_Check_SNS_Account {
  std::string sns;
  std::string snsUserKey;

  Json ToJson() const;
};

struct Json_Req_Player_Join {
  std::string password;
  std::string countryCode;
  std::string name;
  std::string email;
  std::string telNo;
  std::string birth;
  std::string sns;
  std::string snsUserKey;
  std::string deviceId;
  std::string deviceInfo;
  std::string os;
  int marketingAgreeYn = 0;  ///< 0 or 1

  Json ToJson() const;
};

struct Json_Req_Player_Check_Email {
  std::string email;
  std::string deviceId;

  Json ToJson() const;
};

struct Json_Req_Player_Search_Pass {
  std::string userId;
  std::string countryCode;

  Json ToJson() const;
};

// --- Study ---

struct Json_UserIdx {
  int userIdx = 0;

  Json ToJson() const;
};

struct Json_Req_Study_Start {
  int userIdx = 0;
  int step = 0;
  int lesson = 0;
  int act = 0;    ///< The activity's position in its lesson, from 1.
  int stage = 0;  ///< 1 to 3 for the game, else 0.

  Json ToJson() const;
};

struct Json_Req_Study_End {
  int userIdx = 0;
  int playIdx = 0;
  int lpoint = 0;
  int nextStage = 0;  ///< 0 when finished; the same stage when it was lost.

  Json ToJson() const;
};

struct Json_Req_Stury_Change_Type {
  int userIdx = 0;
  int studyTypeLesson = 0;  ///< 1 in order, 2 free.
  int studyTypeActivity = 0;

  Json ToJson() const;
};

struct Json_Req_Stury_Upload_Perform {
  int userIdx = 0;
  int avatarIdx = 0;
  int step = 0;
  int lesson = 0;
  std::string title;
  int shareYn = 0;  ///< 0 or 1
  std::string movieUrl;
  std::string thumbUrl;

  Json ToJson() const;
};

struct Json_Req_Stury_Change_Perform {
  int songmovieIdx = 0;
  std::string title;

  Json ToJson() const;
};

// --- Avatars and account ---

struct Json_Req_Player_MakeAvatar {
  int userIdx = 0;
  std::string avatarName;
  int character = 0;  ///< The profile's CharacterType plus 1.
  int head = 0;
  int face = 0;
  int body = 0;
  std::string imgUrl;

  Json ToJson() const;
};

struct Json_Req_Player_Avatar {
  int userIdx = 0;
  int avatarIdx = 0;

  Json ToJson() const;
};

struct Json_Req_Player_Change_AvatarInfo {
  int userIdx = 0;
  int avatarIdx = 0;
  std::string avatarName;

  Json ToJson() const;
};

struct Json_Req_Player_Kid_Info {
  int userIdx = 0;
  std::string kidName;
  std::string kidAge;
  std::string kidSex;  ///< "M" or "F"

  Json ToJson() const;
};

struct Json_Req_Player_Resign {
  int userIdx = 0;
  std::string countryCode;

  Json ToJson() const;
};

struct Json_Req_Player_Check_Pass {
  int userIdx = 0;
  std::string password;

  Json ToJson() const;
};

struct Json_Req_Player_Change_Info {
  int userIdx = 0;
  std::string password;
  std::string newpassword;
  std::string countryCode;

  Json ToJson() const;
};

// --- Post box ---

struct Json_Req_Message_Get_EPoint {
  int userIdx = 0;
  int postIdx = 0;

  Json ToJson() const;
};

struct Json_Req_Help_QnA_Add {
  int userIdx = 0;
  std::string title;
  std::string question;

  Json ToJson() const;
};

struct Json_Req_Help_Change_Read {
  int msgQnaIdx = 0;
  int readType = 0;  ///< 1 a message, 2 a question.
  int userIdx = 0;

  Json ToJson() const;
};

}  // namespace lyrabee::Container
