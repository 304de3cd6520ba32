#pragma once

/// The "resultCode" values that mean something to the app. The server's error table explains all others.
namespace lyrabee::Container::result_code {

// Successes.
inline constexpr int kOk = 1;
/// From a login: have the session checked, then log in again.
inline constexpr int kCheckSession = 117;
inline constexpr int kOtherSuccess = 130;

// Failures that show no popup.
inline constexpr int kDormantAccount = 145;
inline constexpr int kUnknownAccount = 146;
inline constexpr int kSilentFailure = 327;

// Failures with a rule of their own, provided that the error table lists them.
inline constexpr int kShowOwnMessage = 7;
inline constexpr int kUpdateNeeded = 108;

}  // namespace lyrabee::Container::result_code
