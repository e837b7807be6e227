#pragma once
// The in-app review prompt as the game sees it: request a review flow, then
// launch it with the info the request returned. Whether the player rated is
// never told; NoError only means the flow ran. The stand-in
// (StandInReviewPrompt) and a phone's real prompt implement it. Callbacks may
// be empty and reach the game later on the main thread.
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/EnumNames.h"

namespace platform {

enum class ReviewErrorCode {
    NoError,
    PlayStoreNotFound,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,  // also for review info that was not issued or was already used
};

inline constexpr EnumName<ReviewErrorCode> REVIEW_ERROR_CODE_NAMES[] = {
    {ReviewErrorCode::NoError, "noError"},
    {ReviewErrorCode::PlayStoreNotFound, "playStoreNotFound"},
    {ReviewErrorCode::ErrorRequestingFlow, "errorRequestingFlow"},
    {ReviewErrorCode::ErrorLaunchingFlow, "errorLaunchingFlow"},
};

inline std::string_view ToString(ReviewErrorCode code) { return NameIn(REVIEW_ERROR_CODE_NAMES, code); }
inline bool Parse(std::string_view name, ReviewErrorCode& code) { return ParseIn(REVIEW_ERROR_CODE_NAMES, name, code); }

// Good for one launch.
struct ReviewInfo {
    uint64_t id = 0;
};

class ReviewPrompt {
public:
    using RequestCallback = std::function<void(ReviewErrorCode, const ReviewInfo&)>;
    using LaunchCallback = std::function<void(ReviewErrorCode)>;

    virtual ~ReviewPrompt() = default;

    virtual void RequestReviewFlow(RequestCallback done) = 0;
    // Answers when the player has closed the prompt.
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;
};

}  // namespace platform
