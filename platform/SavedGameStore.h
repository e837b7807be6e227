#pragma once
// The player's cloud saved games, kept in "game-services-saved-games.json".
// A slot is opened by name into a handle that holds its content as it was at
// that moment; a commit through the handle replaces the slot and closes the
// handle. A commit from a handle that another commit overtook (as from a second
// device) is kept as a conflicting version, and the next open settles the two
// by its conflict policy.
#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/JsonFile.h"
#include "platform/RequestStatus.h"
#include "platform/SavedGame.h"

namespace platform {

class SavedGameStore {
public:
    static constexpr const char* FILE_NAME = "game-services-saved-games.json";
    static constexpr std::size_t MAX_CONTENT_BYTES = 3 * 1024 * 1024;
    static constexpr std::size_t MAX_NAME_LENGTH = 100;

    // 1 to 100 of the characters a-z A-Z 0-9 - . _ ~
    static bool IsValidName(std::string_view name);

    explicit SavedGameStore(const std::filesystem::path& dataFolder);

    RequestStatus Open(const std::string& name, ConflictPolicy policy, SavedGame& opened);
    RequestStatus Commit(const SavedGame& game, const SavedGameUpdate& update,
                         std::vector<uint8_t> content, SavedGame& committed);
    RequestStatus Read(const SavedGame& game, std::vector<uint8_t>& content) const;
    // Signing out closes every handle.
    void CloseAll() { open_.clear(); }

private:
    struct Version {
        std::vector<uint8_t> content;
        std::string description;
        std::chrono::milliseconds playedTime{0};
        std::chrono::system_clock::time_point lastModified{};
        uint64_t sequence = 0;  // order of commits, 0 for a slot never committed
    };
    struct Slot {
        Version current;
        std::optional<Version> conflict;
        uint64_t revision = 0;
    };
    struct OpenGame {
        std::string name;
        uint64_t revision = 0;
        Version snapshot;
    };

    static bool Prefers(ConflictPolicy policy, const Version& candidate, const Version& current);
    static nlohmann::json ToJson(const Version& version);
    static Version VersionFromJson(const nlohmann::json& entry);
    static SavedGame Describe(uint64_t handle, const std::string& name, const Version& version);
    const OpenGame* FindOpen(const SavedGame& game) const;
    void Load();
    bool Save() const;

    JsonFile file_;
    std::map<std::string, Slot> slots_;
    std::map<uint64_t, OpenGame> open_;
    uint64_t nextHandle_ = 1;
    uint64_t nextSequence_ = 1;
};

}  // namespace platform
