#include "engine/store/StoreSystem.h"

#include <stdexcept>

namespace engine {

StoreSystem::StoreSystem(const std::string& path) : store_(path) { current_ = this; }

StoreSystem::~StoreSystem() {
    if (current_ == this) current_ = nullptr;
}

KeyValueStore& StoreSystem::Store() {
    if (!current_) throw std::logic_error("no StoreSystem has been added to the engine");
    return current_->store_;
}

}  // namespace engine
