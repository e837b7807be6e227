/*
 * Queues each answer with a weak_ptr to alive_, which expires with the poster and turns a late
 * answer into a no-op.
 */
#include "platform/ReplyPoster.h"

namespace platform {

void ReplyPoster::Post(std::function<void()> answer) {
    queue_.Post([alive = std::weak_ptr<bool>(alive_), answer = std::move(answer)] {
        if (alive.lock()) answer();
    });
}

}  // namespace platform
