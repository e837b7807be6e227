#pragma once
// How a game-services request (score, achievement, list, saved game) ended.
// Only Success is success.
#include <string_view>

#include "platform/EnumNames.h"

namespace platform {

enum class RequestStatus {
    Success,
    TimeoutError,
    InternalError,
    AuthenticationError,  // the player is not signed in
    BadInputError,        // unknown id, bad name, closed saved game, content too large
    NetworkError,
};

inline constexpr EnumName<RequestStatus> REQUEST_STATUS_NAMES[] = {
    {RequestStatus::Success, "success"},
    {RequestStatus::TimeoutError, "timeoutError"},
    {RequestStatus::InternalError, "internalError"},
    {RequestStatus::AuthenticationError, "authenticationError"},
    {RequestStatus::BadInputError, "badInputError"},
    {RequestStatus::NetworkError, "networkError"},
};

inline std::string_view ToString(RequestStatus status) { return NameIn(REQUEST_STATUS_NAMES, status); }
inline bool Parse(std::string_view name, RequestStatus& status) {
    return ParseIn(REQUEST_STATUS_NAMES, name, status);
}

}  // namespace platform
