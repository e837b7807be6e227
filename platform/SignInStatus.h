#pragma once
// How a game-services sign-in ended.
#include <string_view>

#include "platform/EnumNames.h"

namespace platform {

enum class SignInStatus {
    Success,
    UiSignInRequired,  // a silent sign-in found no remembered account
    Canceled,          // the player closed the sign-in sheet
    NetworkError,
    InternalError,
};

inline constexpr EnumName<SignInStatus> SIGN_IN_STATUS_NAMES[] = {
    {SignInStatus::Success, "success"},
    {SignInStatus::UiSignInRequired, "uiSignInRequired"},
    {SignInStatus::Canceled, "canceled"},
    {SignInStatus::NetworkError, "networkError"},
    {SignInStatus::InternalError, "internalError"},
};

inline std::string_view ToString(SignInStatus status) { return NameIn(SIGN_IN_STATUS_NAMES, status); }
inline bool Parse(std::string_view name, SignInStatus& status) {
    return ParseIn(SIGN_IN_STATUS_NAMES, name, status);
}

}  // namespace platform
