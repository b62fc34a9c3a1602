#pragma once

// What a database update needs besides the transfer itself: reading edition numbers,
// checking that a delivered file really is an airport or runway file of our stored form,
// and putting a new edition in place all at once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "airports/AirportFiles.h"

namespace rv5 {

inline constexpr const char* kDatabaseNumberFileName = "DBdatumc.txt";
// The names the update writes; an installed file of another case is replaced under its own name.
inline constexpr const char* kUpdatedAirportFileName = "dvbhp1.hlp";
inline constexpr const char* kUpdatedRunwayFileName = "dvbhp2.hlp";

// Paths on the update server and names on a CD.
inline constexpr const char* kServerNumberPath = "/podatci/DBdatumi.txt";
inline constexpr const char* kServerAirportPath = "/podatci/Osam87.ini";
inline constexpr const char* kServerRunwayPath = "/podatci/Sesta87.ini";
inline constexpr const char* kCdNumberFileName = "DBdatumCD.txt";
inline constexpr const char* kCdAirportFileName = "Osam87.ini";
inline constexpr const char* kCdRunwayFileName = "Sesta87.ini";

// The first item of a number file: the text up to the first comma or line end.
std::string ReadFirstItem(std::string_view text);

// An edition number as the first item of a number file, when it is one: digits (with at
// most one point) and nothing else, at most 32 characters.
std::optional<std::string> EditionNumberText(std::string_view text);

// Compares editions by their leading numbers: whether `candidate` is newer than `installed`.
bool IsNewerEdition(std::string_view candidate, std::string_view installed);

// The first item of the installed number file; nothing when there is no such file.
std::optional<std::string> ReadInstalledEdition(const std::filesystem::path& programFolder);

// Whether `bytes` is a whole file of our stored form: at least one record, every line a
// record of exactly FieldCountOf(kind) fields closed by its comma, no control characters
// inside a line, blank lines only at the end, and in the airport file an identifier of
// upper-case letters and digits in every record.
bool IsDatabaseFile(std::string_view bytes, DataFileKind kind);

// Replaces the airport file, the runway file and the number file together: the new texts go
// to temporary files first, the old files are moved aside, the new ones renamed into place
// (the number file last), and any failure moves the old files back. Returns whether the new
// edition is in place; on false the old one is as it was.
bool InstallDatabaseEdition(const std::filesystem::path& programFolder, std::string_view airportBytes,
                            std::string_view runwayBytes, std::string_view numberFileText);

// Copies the airport database from `sourceFolder` (the data beside the program) into a
// `programFolder` that has no airport or runway file, so that a fresh folder has one.
void InstallMissingAirportDatabase(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& sourceFolder);

}  // namespace rv5
