#pragma once

// The station file and its backup on disk, in the program folder. Each file is written whole
// (to a temporary name, then renamed over the old one), so a failed write leaves the old file
// as it was.

#include <filesystem>

#include "wb/StationFileText.h"

namespace rv5 {

inline constexpr const char* kStationFileName = "WBconfig.txt";
inline constexpr const char* kStationBackupFileName = "newWBbackup.txt";

// Whether the new file is in place.
bool SaveStationFile(const std::filesystem::path& programFolder, const StationFileValues& values,
                     StationArmForm armForm);

// A missing or unreadable file leaves every value as given; a short one, those it lacks.
StationFileValues LoadStationFile(const std::filesystem::path& programFolder, const StationFileValues& defaults);

bool SaveStationBackup(const std::filesystem::path& programFolder, const StationBackupValues& values);

// `whole` is false for a missing, unreadable or short backup: "No Backup file found".
StationBackupReading LoadStationBackup(const std::filesystem::path& programFolder, const StationBackupValues& defaults);

// The full name the backup message shows after "File Locaton: ".
std::filesystem::path StationBackupPath(const std::filesystem::path& programFolder);

}  // namespace rv5
