/*
 * Gathers save requests during a frame and carries them out together at its end. The static calls
 * go through current_, the system constructed last, and throw when there is none. Both OnFrameEnd
 * and SaveDurably run the pending writes before saving, so the store holds their values by then.
 */
#include "engine/store/StoreSystem.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Engine.h"

namespace engine {

StoreSystem::StoreSystem(const std::string& path) : store_(path) { current_ = this; }

StoreSystem::~StoreSystem() {
    if (current_ == this) current_ = nullptr;
}

KeyValueStore& StoreSystem::Store() {
    if (!current_) throw std::logic_error("no StoreSystem has been added to the engine");
    return current_->store_;
}

void StoreSystem::SaveAtFrameEnd(void (*write)()) {
    if (!current_) throw std::logic_error("no StoreSystem has been added to the engine");
    StoreSystem& system = *current_;
    if (!Engine::HasInstance() || !Engine::Instance().InFrame()) {
        write();
        system.store_.Save();
        return;
    }
    auto& pending = system.pendingWrites_;
    // Requests are told apart by function pointer and keep the order in which they were first
    // made.
    if (std::find(pending.begin(), pending.end(), write) == pending.end()) pending.push_back(write);
}

void StoreSystem::WritePending() {
    // A write may ask for another save; that one runs in this same pass.
    while (!pendingWrites_.empty()) {
        const auto write = pendingWrites_.front();
        // Removed before it runs, so the write can ask for itself again.
        pendingWrites_.erase(pendingWrites_.begin());
        write();
    }
}

void StoreSystem::OnFrameEnd() {
    if (pendingWrites_.empty()) return;
    WritePending();
    store_.Save();
}

bool StoreSystem::SaveDurablyNow() {
    if (!current_) throw std::logic_error("no StoreSystem has been added to the engine");
    return current_->SaveDurably();
}

bool StoreSystem::SaveDurably() {
    WritePending();
    return store_.SaveBlocking();
}

}  // namespace engine
