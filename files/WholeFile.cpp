#include "files/WholeFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>

namespace rv5 {

namespace {

// Creates a temporary file beside `path` that no other writer can share, and returns its
// descriptor (or -1) and its name.
int CreateUniqueTemporary(const std::filesystem::path& path, std::string& name) {
    std::random_device randomDevice;
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::uint64_t tag = (std::uint64_t{randomDevice()} << 32) ^ randomDevice();
        name = path.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(tag);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename itself is durable only once the folder's entry is on disk; a folder that
// cannot be synced still holds the complete file, so failure here is not an error.
void SyncFolder(const std::filesystem::path& path) {
    std::filesystem::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileWhole(const std::filesystem::path& path, std::string_view text) {
    std::string temporary;
    const int fd = CreateUniqueTemporary(path, temporary);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(path);
    return true;
}

std::optional<std::string> ReadFileWhole(const std::filesystem::path& path, std::size_t mostBytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    constexpr std::size_t kChunk = 64 * 1024;
    while (bytes.size() < mostBytes) {
        const std::size_t start = bytes.size();
        const std::size_t wanted = std::min(kChunk, mostBytes - start);
        bytes.resize(start + wanted);
        in.read(bytes.data() + start, static_cast<std::streamsize>(wanted));
        bytes.resize(start + static_cast<std::size_t>(in.gcount()));
        if (!in) break;
    }
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace rv5
