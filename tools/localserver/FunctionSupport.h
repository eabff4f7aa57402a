#pragma once
// What the handler files of the back-end functions share: codes, flag names and small answers.
#include <cstddef>
#include <string>

#include "BackendFunctions.h"

namespace localserver {

inline constexpr int kAccountLoginError = 3;
inline constexpr int kUnknownAccount = 800;
inline constexpr int kUserAccountDelete = 820;

inline constexpr const char* kTermsFlag = "termsConfirmed";
inline constexpr const char* kOpeningMovieFlag = "openingMovie";
// MovieFlagType.Opening; QuestRestart's restartType: resume or close.
inline constexpr int kMovieFlagOpening = 1;
inline constexpr int kRestart = 1;
inline constexpr int kEnd = 2;
inline constexpr int kPlatformAndroid = 2;

inline FunctionAnswer Invalid(std::string why) {
    return FunctionAnswer::Failure("400", kInvalidRequest, std::move(why));
}

inline FunctionAnswer UnknownAccount() {
    return FunctionAnswer::Failure("400", kUnknownAccount, "UnknownAccount");
}

// Bytes of the secure random source as lower-case hex.
std::string RandomHex(std::size_t bytes);

}  // namespace localserver
