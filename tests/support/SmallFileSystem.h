#pragma once
// A tiny file system of its own (tmpfs mounted on a temporary folder) that a test can fill to the
// last byte and free again, to see what a full disk does. Mounting needs the rights to mount; where
// they are missing, Mounted() is false and the test skips with a clear message.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

class SmallFileSystem {
public:
    static constexpr const char* NO_MOUNT_MESSAGE =
        "cannot mount a small file system here (needs mount rights, e.g. root); the full-disk case is not run";

    explicit SmallFileSystem(std::size_t bytes)
        : folder_(std::filesystem::temp_directory_path() / ("herofold-small-fs-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder_);
        const std::string size = "size=" + std::to_string(bytes);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, size.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Folder() const { return folder_; }

    // Takes every free byte with a filler file.
    void Fill() {
        const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        const std::vector<char> block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    // Takes every free byte but about `left` of them.
    void FillAllBut(std::size_t left) {
        Fill();
        const std::filesystem::path filler = folder_ / "filler";
        std::filesystem::resize_file(filler, std::filesystem::file_size(filler) - left);
    }
    void Free() { std::filesystem::remove(folder_ / "filler"); }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
};
