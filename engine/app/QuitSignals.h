#pragma once
// Quits the game cleanly on SIGTERM or SIGINT (a service manager, `timeout`, Ctrl+C), with or without
// a window: the handler only raises a flag, and the next frame asks the engine to quit, so the loop
// ends normally and the store's last save is waited for. The previous handlers come back when the
// system is removed.
#include <csignal>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

class QuitSignals : public EngineSystem {
public:
    explicit QuitSignals(Engine& engine);
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    void OnFrameStart() override;

    // The signal that asked to quit, or 0.
    static int Received() { return received_; }

private:
    static void OnSignal(int signal);

    static inline volatile std::sig_atomic_t received_ = 0;
    Engine& engine_;
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace engine
