/*
 * Turns SIGTERM and SIGINT into an ordinary engine quit at the start of a frame.
 */
#include "engine/app/QuitSignals.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

QuitSignals::QuitSignals(Engine& engine) : engine_(engine) {
    // The flag is static, so a signal kept from an earlier instance would otherwise quit this one
    // at once.
    received_ = 0;
    struct sigaction action {};
    action.sa_handler = &QuitSignals::OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

void QuitSignals::OnSignal(int signal) { received_ = signal; }

void QuitSignals::OnFrameStart() {
    // received_ stays set after the quit, so QuitRequested keeps the line below from being logged
    // again.
    if (received_ == 0 || engine_.QuitRequested()) return;
    Log::Info(std::string("Quitting on ") + (received_ == SIGTERM ? "SIGTERM" : "SIGINT"));
    engine_.Quit();
}

}  // namespace engine
