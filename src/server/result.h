#pragma once

#include <exception>

#include "server/database.h"
#include "server/language.h"

namespace lyrabee::server {

/// The "resultCode" of an answer. The app gives 7, 108, 117, 130 and 145 meanings that are not used here.
enum class Result {
  kOk = 1,
  kBadRequest = 10,
  kServerFault = 11,
  kUnknownSession = 101,
  kNotSignedIn = 102,
  kNotYours = 103,
  kWrongPassword = 104,
  kNoMail = 105,
  kEmailTaken = 106,
  kProviderAccountTaken = 107,
  kPlayNotOpen = 110,
  kLoadFailed = 111,
  kUnknownAccount = 146,  ///< Silent: the app opens its join form.
  kAlreadyDone = 327,     ///< Silent.
};

/// Thrown by an endpoint to answer with a failing code. Whatever the endpoint had changed is undone.
struct Refusal : std::exception {
  explicit Refusal(Result why) : result(why) {}
  Result result;
};

inline void Require(bool condition, Result otherwise) {
  if (!condition) throw Refusal(otherwise);
}

/// The "resultCode" and "resultMessage" that every answer starts with.
Record Envelope(Result result, Language language);

/// The "errMessageList": what the app shows for each failing code, and what it does next.
Record ErrorTable(Language language);

}  // namespace lyrabee::server
