#pragma once
// The device's one game-services account, kept in "game-services-account.json":
// its player id and name, and whether the player stayed signed in, so that a
// silent sign-in at the next launch succeeds without asking.
#include <filesystem>
#include <string>

#include "platform/JsonFile.h"

namespace platform {

class GameServicesAccount {
public:
    static constexpr const char* FILE_NAME = "game-services-account.json";

    GameServicesAccount(const std::filesystem::path& dataFolder, std::string defaultPlayerName);

    bool RemembersSignIn() const { return remembersSignIn_; }
    const std::string& PlayerId() const { return playerId_; }  // empty before the first sign-in
    const std::string& PlayerName() const { return playerName_; }

    // The first sign-in gives the account its player id.
    void SignedIn();
    void SignedOut();

private:
    void Save() const;

    JsonFile file_;
    std::string playerId_;
    std::string playerName_;
    bool remembersSignIn_ = false;
};

}  // namespace platform
