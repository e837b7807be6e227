/*
 * Creates the data folder and tests it by writing a real file, giving back either the folder or a
 * one-line reason for the refusal. The length checks run first, before anything is made on disk.
 */
#include "engine/app/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

namespace fs = std::filesystem;

DataFolder::Result Refuse(const std::string& dir, const std::string& why) {
    return {std::nullopt, "--data-dir '" + dir + "' " + why};
}

}  // namespace

DataFolder::Result DataFolder::Prepare(const std::string& dir) {
    // With a PATH_MAX of 4096, a dir of 4031 characters passes and one of 4032 is refused, since
    // 4032 + 64 reaches the limit.
    if (dir.size() + FILE_NAME_ROOM >= PATH_MAX) return Refuse(dir, "is too long");
    for (const fs::path& part : fs::path(dir)) {
        if (part.native().size() > NAME_MAX) return Refuse(dir, "has a name longer than " + std::to_string(NAME_MAX));
    }
    std::error_code error;
    fs::create_directories(dir, error);
    // The folder's presence decides, whether it was just made or already there; error only picks
    // the wording.
    if (!fs::is_directory(dir)) {
        return Refuse(dir, error ? "cannot be made a folder: " + error.message() : "is not a folder");
    }
    // access() says yes to root on any permission, so a real file is made (and removed) to be sure.
    const std::string probe = (fs::path(dir) / ".herofold-write-test").string();
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Refuse(dir, std::string("cannot be written: ") + std::strerror(errno));
    ::close(fd);
    ::unlink(probe.c_str());
    return {dir, {}};
}

}  // namespace engine
