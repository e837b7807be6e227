/*
 * Reads and replaces one JSON document on disk. Save turns it into text, writes that to a .tmp
 * file in the same folder, flushes it, renames it over the target and then flushes the folder; a
 * failure up to the rename is logged and returns false. Load gives nothing for a missing file and
 * passes unparsable content to SetAside, which moves it to an unused name.
 */
#include "platform/JsonFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::error_code(errno, std::generic_category()).message(); }

// write may take only part of the text, so the loop advances by what was taken and tries again
// after a signal. On false, errno still holds the cause for the caller.
bool WriteAll(int fd, const std::string& text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

fs::path FolderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

JsonFile::JsonFile(fs::path path) : path_(std::move(path)) {}

std::optional<nlohmann::json> JsonFile::Load() const {
    std::error_code error;
    if (!fs::exists(path_, error)) return std::nullopt;
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        engine::Log::Error("cannot read " + path_.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, bad syntax gives a discarded value, and so does an empty file.
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) {
        SetAside("is not readable JSON");
        return std::nullopt;
    }
    return document;
}

bool JsonFile::Save(const nlohmann::json& document) const {
    const fs::path folder = FolderOf(path_);
    std::error_code error;
    // The error is not looked at: if the folder is still missing, the open below fails and is
    // logged.
    fs::create_directories(folder, error);
    // Texts come from the game; a stray invalid UTF-8 byte must not make the save throw.
    const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    const fs::path temporary = path_.string() + ".tmp";

    // O_TRUNC clears whatever an interrupted save left under the same temporary name.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        engine::Log::Error("cannot create " + temporary.string() + ": " + ErrnoText());
        return false;
    }
    // The contents must reach the disk before the rename, or a power cut could leave the real name
    // on incomplete data.
    bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    std::string failure = written ? std::string() : ErrnoText();
    if (::close(fd) != 0 && written) {
        written = false;
        failure = ErrnoText();
    }
    if (written && ::rename(temporary.c_str(), path_.c_str()) != 0) {
        written = false;
        failure = ErrnoText();
    }
    if (!written) {
        engine::Log::Error("cannot write " + path_.string() + ": " + failure);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

void JsonFile::SetAside(std::string_view reason) const {
    using namespace std::chrono;
    const auto stamp = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::string base = path_.string() + ".corrupt-" + std::to_string(stamp);
    fs::path aside = base;
    std::error_code error;
    // rename would replace an existing file, so a taken name gets -1, then -2, until one is free.
    for (int n = 1; fs::exists(aside, error); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path_, aside, error);
    if (error) {
        engine::Log::Error(path_.string() + " " + std::string(reason) +
                           " and could not be set aside: " + error.message());
    } else {
        engine::Log::Error(path_.string() + " " + std::string(reason) + "; kept aside as " +
                           aside.filename().string());
    }
}

}  // namespace platform
