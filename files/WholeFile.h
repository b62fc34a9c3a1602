#pragma once

#include <filesystem>
#include <string_view>

namespace rv5 {

// Writes a file whole: first to a temporary file beside it, then renamed over the old one,
// so a failed write (a full disk, a missing folder) leaves the old file as it was. Returns
// whether the new file is in place.
bool WriteFileWhole(const std::filesystem::path& path, std::string_view text);

}  // namespace rv5
