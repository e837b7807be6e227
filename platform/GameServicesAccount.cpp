/*
 * Keeps the device account in memory and mirrors it to a JSON file. Construction reads the stored
 * record over the default name; after that, each sign-in or sign-out changes the fields and writes
 * the whole record again. The player id is made once and outlives a sign-out, so a later sign-in
 * finds the same one.
 */
#include "platform/GameServicesAccount.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

namespace platform {

namespace {

std::string NewPlayerId() {
    std::random_device device;
    const uint64_t value = (static_cast<uint64_t>(device()) << 32) | device();
    char text[20];
    // The letter, 16 zero-padded hex digits and the terminator take 18 of the 20 bytes.
    std::snprintf(text, sizeof text, "g%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

GameServicesAccount::GameServicesAccount(const std::filesystem::path& dataFolder,
                                         std::string defaultPlayerName)
    : file_(dataFolder / FILE_NAME), playerName_(std::move(defaultPlayerName)) {
    const auto document = file_.Load();
    if (!document) return;
    try {
        // Read into locals first, so a missing key or wrong type throws before any member changes
        // and the defaults stand.
        const std::string playerId = document->at("playerId").get<std::string>();
        const std::string playerName = document->at("playerName").get<std::string>();
        const bool remembers = document->at("remembersSignIn").get<bool>();
        playerId_ = playerId;
        playerName_ = playerName;
        remembersSignIn_ = remembers && !playerId_.empty();
    } catch (const nlohmann::json::exception&) {
        file_.SetAside("is not an account record");
    }
}

void GameServicesAccount::SignedIn() {
    if (playerId_.empty()) playerId_ = NewPlayerId();
    remembersSignIn_ = true;
    Save();
}

void GameServicesAccount::SignedOut() {
    remembersSignIn_ = false;
    Save();
}

void GameServicesAccount::Save() const {
    file_.Save({{"playerId", playerId_}, {"playerName", playerName_}, {"remembersSignIn", remembersSignIn_}});
}

}  // namespace platform
