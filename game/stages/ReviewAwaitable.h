#pragma once
// The in-app review prompt's two steps as things a routine can wait for:
//   const auto request = co_await ReviewAwaitable::Request(prompt);
//   const auto launched = co_await ReviewAwaitable::Launch(prompt, request.info);
// The prompt answers through the main-thread queue; a routine stopped while
// waiting leaves the answer to its shared state alone.
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "platform/ReviewPrompt.h"

namespace game {

class ReviewAwaitable {
public:
    struct RequestResult {
        platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
        platform::ReviewInfo info;
    };

    // One answer, once it has come.
    template <typename T>
    struct Answer {
        std::optional<T> value;
        bool IsDone() const { return value.has_value(); }
        T Result() const { return *value; }
    };

    static engine::WaitForResult<Answer<RequestResult>> Request(platform::ReviewPrompt& prompt) {
        auto answer = std::make_shared<Answer<RequestResult>>();
        prompt.RequestReviewFlow([answer](platform::ReviewErrorCode code, const platform::ReviewInfo& info) {
            answer->value = RequestResult{code, info};
        });
        return engine::WaitForResult<Answer<RequestResult>>(answer);
    }

    static engine::WaitForResult<Answer<platform::ReviewErrorCode>> Launch(platform::ReviewPrompt& prompt,
                                                                           const platform::ReviewInfo& info) {
        auto answer = std::make_shared<Answer<platform::ReviewErrorCode>>();
        prompt.LaunchReviewFlow(info, [answer](platform::ReviewErrorCode code) { answer->value = code; });
        return engine::WaitForResult<Answer<platform::ReviewErrorCode>>(answer);
    }
};

}  // namespace game
