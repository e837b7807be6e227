#pragma once
// A headless engine with an in-memory store and the stand-in game services in a private folder, handed
// to CloudManager; the process's save record starts fresh. Answers of the services arrive with
// Deliver(). The log is kept in a file so a test can read what was reported.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/StoreSystem.h"
#include "game/save/CloudManager.h"
#include "game/save/GameServicesIds.h"
#include "platform/StandInGameServices.h"

namespace game {

class CloudStorageFixture : public testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> made{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("herofold-cloud-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Log::SetQuiet(true);
        engine::Log::SetFile((folder_ / "test.log").string());
        engine_ = std::make_unique<engine::Engine>();
        engine_->AddSystem<engine::StoreSystem>("");
        MakeServices();
        CloudManager::PersistentData = PersistentData{};
    }

    void TearDown() override {
        CloudManager::SetGameServices(nullptr);
        engine_.reset();
        services_.reset();
        engine::Log::SetFile("");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // A new client on the same folder, as at the next launch.
    void MakeServices() {
        CloudManager::SetGameServices(nullptr);
        services_.reset();
        services_ = std::make_unique<platform::StandInGameServices>(folder_, engine_->mainThread(),
                                                                    GameServicesIds::StandInConfig());
        CloudManager::SetGameServices(services_.get());
    }

    engine::KeyValueStore& store() { return engine::StoreSystem::Store(); }
    platform::StandInGameServices& services() { return *services_; }
    void Deliver() { engine_->mainThread().RunPending(); }

    // Signs in through the sheet, as a player would.
    void SignInNow() {
        CloudManager::SignIn({});
        Deliver();
        services().CompleteSignIn();
        Deliver();
        ASSERT_TRUE(CloudManager::IsSignedIn());
    }

    std::string LogText() const {
        std::ifstream file(folder_ / "test.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<platform::StandInGameServices> services_;
};

}  // namespace game
