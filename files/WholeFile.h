#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace rv5 {

// Writes a file whole: first to a temporary file of its own beside it (a fresh name per
// write, created exclusively), flushed to disk, then renamed over the old one. A failed write
// (a full disk, a missing folder) leaves the old file as it was and no temporary file behind;
// of two writers at once, the last complete write wins. Returns whether the new file is in
// place.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view text);

// A file's bytes as they stand (never decoded), or at most its first `mostBytes`; nothing
// when it cannot be opened or read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& path,
                                         std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

}  // namespace rv5
