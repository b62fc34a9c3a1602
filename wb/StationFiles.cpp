#include "wb/StationFiles.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "files/WholeFile.h"

namespace rv5 {
namespace {

std::optional<std::string> ReadWholeText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return std::nullopt;
    return text;
}

}  // namespace

std::filesystem::path StationBackupPath(const std::filesystem::path& programFolder) {
    return programFolder / kStationBackupFileName;
}

bool SaveStationFile(const std::filesystem::path& programFolder, const StationFileValues& values,
                     StationArmForm armForm) {
    return WriteFileWhole(programFolder / kStationFileName, WriteStationFileText(values, armForm));
}

StationFileValues LoadStationFile(const std::filesystem::path& programFolder, const StationFileValues& defaults) {
    const std::optional<std::string> text = ReadWholeText(programFolder / kStationFileName);
    if (!text) return defaults;
    return ReadStationFileText(*text, defaults);
}

bool SaveStationBackup(const std::filesystem::path& programFolder, const StationBackupValues& values) {
    return WriteFileWhole(StationBackupPath(programFolder), WriteStationBackupText(values));
}

StationBackupReading LoadStationBackup(const std::filesystem::path& programFolder,
                                       const StationBackupValues& defaults) {
    const std::optional<std::string> text = ReadWholeText(StationBackupPath(programFolder));
    if (!text) return {defaults, false};
    return ReadStationBackupText(*text, defaults);
}

}  // namespace rv5
