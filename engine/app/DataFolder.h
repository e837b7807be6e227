#pragma once
// The folder that holds the saved game and the log. A folder the game cannot write to would let it
// run a whole session and keep nothing, so it is checked before the game starts.
#include <optional>
#include <string>

namespace engine {

class DataFolder {
public:
    // Room left in a path for the names the game puts in the folder (store.sqlite3-wal, herofold.log).
    static constexpr std::size_t FILE_NAME_ROOM = 64;

    struct Result {
        std::optional<std::string> folder;
        std::string error;  // one line when folder is empty
    };

    // Creates dir when missing and proves it can take a file.
    static Result Prepare(const std::string& dir);
};

}  // namespace engine
