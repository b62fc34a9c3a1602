/*
 * Joins the text conversion to the disk: saving builds the complete text in memory and hands it to
 * WriteFileWhole, whose result is returned, and loading reads the file whole before parsing it. A
 * file that cannot be read is not reported as an error but yields the defaults.
 */
#include "wb/StationFiles.h"

#include <optional>
#include <string>

#include "files/WholeFile.h"

namespace rv5 {

std::filesystem::path StationBackupPath(const std::filesystem::path& programFolder) {
    return programFolder / kStationBackupFileName;
}

bool SaveStationFile(const std::filesystem::path& programFolder, const StationFileValues& values,
                     StationArmForm armForm) {
    return WriteFileWhole(programFolder / kStationFileName, WriteStationFileText(values, armForm));
}

StationFileValues LoadStationFile(const std::filesystem::path& programFolder, const StationFileValues& defaults) {
    const std::optional<std::string> text = ReadFileWhole(programFolder / kStationFileName);
    if (!text) return defaults;
    return ReadStationFileText(*text, defaults);
}

bool SaveStationBackup(const std::filesystem::path& programFolder, const StationBackupValues& values) {
    return WriteFileWhole(StationBackupPath(programFolder), WriteStationBackupText(values));
}

StationBackupReading LoadStationBackup(const std::filesystem::path& programFolder,
                                       const StationBackupValues& defaults) {
    const std::optional<std::string> text = ReadFileWhole(StationBackupPath(programFolder));
    // An empty but readable file ends the same way: the parser finds no lines, keeps the defaults
    // and leaves `whole` false.
    if (!text) return {defaults, false};
    return ReadStationBackupText(*text, defaults);
}

}  // namespace rv5
