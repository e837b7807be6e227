#pragma once
// A list of handlers that a widget calls (a button's press, a toggle's change).
// Handlers can be cleared and refilled at any time, even from inside a handler:
// Invoke calls the list as it was when the call began.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <typename... Args>
class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    void AddListener(Handler handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllListeners() { handlers_.clear(); }
    int ListenerCount() const { return static_cast<int>(handlers_.size()); }
    void Invoke(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& handler : snapshot) handler(args...);
    }

private:
    std::vector<Handler> handlers_;
};

}  // namespace engine
