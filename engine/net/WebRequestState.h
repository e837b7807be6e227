#pragma once
// The shared outcome of one web request, for a routine that waits by polling
// IsDone(). It turns done on the main thread, together with the request's
// callback, so reading it from the main thread needs no locking.
#include "engine/net/WebResult.h"

namespace engine {

class WebRequestState {
public:
    bool IsDone() const { return done_; }
    // Meaningful once IsDone() is true.
    const WebResult& Result() const { return result_; }

private:
    friend class WebRequest;

    // The first outcome wins: a late answer cannot overwrite a cancellation.
    void Complete(WebResult result) {
        if (done_) {
            return;
        }
        result_ = std::move(result);
        done_ = true;
    }

    bool done_ = false;
    WebResult result_;
};

}  // namespace engine
