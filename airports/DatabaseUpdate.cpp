/*
 * Checks edition numbers and delivered database files, and puts a new edition into the program
 * folder. InstallDatabaseEdition writes the bytes it is given without looking at them, so a caller
 * has to run IsDatabaseFile and EditionNumberText first. It brings all three files in through
 * temporary names and can go back until the last one is placed. InstallMissingAirportDatabase is
 * the simpler path for a folder with neither an airport nor a runway file.
 */
#include "airports/DatabaseUpdate.h"

#include <array>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/Numbers.h"
#include "files/WholeFile.h"

namespace rv5 {

namespace {

constexpr std::size_t kLongestEditionNumber = 32;

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so a full disk shows in the stream state before
    // the result is taken.
    out.close();
    return !out.fail();
}

// The installed file of that name whatever its case, or the name the update gives it.
std::filesystem::path TargetPath(const std::filesystem::path& folder, std::string_view readName,
                                 std::string_view writtenName) {
    // Keeping the installed spelling matters where names are case-sensitive: a second file in
    // another case could stand beside the old one, and a search might find the old one.
    if (auto found = FindFileNoCase(folder, readName)) return *found;
    return folder / std::string(writtenName);
}

bool IsIdentifier(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

}  // namespace

std::string ReadFirstItem(std::string_view text) {
    const auto end = text.find_first_of(",\r\n");
    // Without a comma or line end the position is npos, and the whole text is the item.
    return std::string(text.substr(0, end));
}

std::optional<std::string> EditionNumberText(std::string_view text) {
    std::string item = ReadFirstItem(text);
    const auto first = item.find_first_not_of(' ');
    const auto last = item.find_last_not_of(' ');
    // Nothing but spaces, or no text at all; this must be ruled out before the positions are used
    // to trim.
    if (first == std::string::npos) return std::nullopt;
    item = item.substr(first, last - first + 1);
    if (item.size() > kLongestEditionNumber) return std::nullopt;
    int points = 0;
    for (const char c : item) {
        if (c == '.') {
            ++points;
        } else if (c < '0' || c > '9') {
            return std::nullopt;
        }
    }
    // "12.", ".5" and "12.5" pass; "1.2.3" and a lone point do not.
    if (points > 1 || item == ".") return std::nullopt;
    return item;
}

bool IsNewerEdition(std::string_view candidate, std::string_view installed) {
    // Compared as numbers, not as text, so 10 is newer than 9. Equal editions are not newer.
    return ReadLeadingNumber(ReadFirstItem(candidate)) > ReadLeadingNumber(ReadFirstItem(installed));
}

std::optional<std::string> ReadInstalledEdition(const std::filesystem::path& programFolder) {
    const auto path = FindFileNoCase(programFolder, kDatabaseNumberFileName);
    if (!path) return std::nullopt;
    const auto bytes = ReadFileWhole(*path);
    if (!bytes) return std::nullopt;
    return ReadFirstItem(*bytes);
}

bool IsDatabaseFile(std::string_view bytes, DataFileKind kind) {
    const int fieldCount = FieldCountOf(kind);
    const unsigned char comma = ',' + DataFileShift;
    std::size_t records = 0;
    bool blankSeen = false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        start = end + 1;
        // Takes off one CR, that of the line end; another one left in the line fails the control
        // character test below.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) {
            blankSeen = true;
            continue;
        }
        // A record after a blank line fails the file, while blank lines at the end pass.
        if (blankSeen) return false;
        int commas = 0;
        for (const char stored : line) {
            const int code = static_cast<unsigned char>(stored) - DataFileShift;
            if (code < 32) return false;
            if (static_cast<unsigned char>(stored) == comma) ++commas;
        }
        // Checked before splitting because SplitStoredLine accepts any comma count: it would leave
        // missing fields empty and overwrite surplus ones without a sign. The closing comma rules
        // out text that belongs to no field.
        if (commas != fieldCount || static_cast<unsigned char>(line.back()) != comma) return false;
        const FieldRecord record = SplitStoredLine(line, kind);
        // Field 1 of a runway record is the key that ties it to its airport; in an airport record
        // that key is field 2, tested next.
        if (record[1].empty()) return false;
        if (kind == DataFileKind::Airport && (record[2].empty() || !IsIdentifier(record[3]))) return false;
        ++records;
    }
    // An empty file, or one of blank lines alone, is refused.
    return records > 0;
}

bool InstallDatabaseEdition(const std::filesystem::path& programFolder, std::string_view airportBytes,
                            std::string_view runwayBytes, std::string_view numberFileText) {
    // The target is the installed name, `fresh` the new text beside it and `aside` the old file
    // under a spare name. The flags movedAside and placed record how far a file has come, which is
    // what rollBack works from.
    struct Replacement {
        std::filesystem::path target;
        std::filesystem::path fresh;
        std::filesystem::path aside;
        std::string_view bytes;
        bool hadOld = false;
        bool movedAside = false;
        bool placed = false;
    };
    // The number file last: an edition is only recorded once its files are in place.
    std::array<Replacement, 3> files{{
        {TargetPath(programFolder, kAirportFileName, kUpdatedAirportFileName), {}, {}, airportBytes},
        {TargetPath(programFolder, kRunwayFileName, kUpdatedRunwayFileName), {}, {}, runwayBytes},
        {TargetPath(programFolder, kDatabaseNumberFileName, kDatabaseNumberFileName), {}, {}, numberFileText},
    }};
    std::error_code error;
    const auto cleanUpFresh = [&files] {
        std::error_code ignored;
        // Files the loop below has not reached have an empty path here; the error from removing it
        // is ignored.
        for (const Replacement& file : files) std::filesystem::remove(file.fresh, ignored);
    };
    // All three texts are written before any installed file is touched, so a full disk leaves the
    // old edition alone. The temporary files lie in the target's own folder, so the later renames
    // stay within it.
    for (Replacement& file : files) {
        file.fresh = file.target;
        file.fresh += ".new";
        file.aside = file.target;
        file.aside += ".old";
        if (!WriteBytes(file.fresh, file.bytes)) {
            cleanUpFresh();
            return false;
        }
    }
    // Undoes each file as far as it got. If placing the runway file fails, the airport file is
    // removed and its old one moved back, the old runway file returns to its name, and the number
    // file merely loses its ".new" copy.
    const auto rollBack = [&files] {
        std::error_code ignored;
        for (Replacement& file : files) {
            if (file.placed) std::filesystem::remove(file.target, ignored);
            if (file.movedAside) std::filesystem::rename(file.aside, file.target, ignored);
            std::filesystem::remove(file.fresh, ignored);
        }
    };
    for (Replacement& file : files) {
        file.hadOld = std::filesystem::exists(file.target, error);
        if (file.hadOld) {
            std::filesystem::rename(file.target, file.aside, error);
            if (error) {
                rollBack();
                return false;
            }
            // Set only after the rename has succeeded, so rollBack does not try to bring back a
            // file that was not moved.
            file.movedAside = true;
        }
        std::filesystem::rename(file.fresh, file.target, error);
        if (error) {
            rollBack();
            return false;
        }
        file.placed = true;
    }
    // The old files go only when all three new ones are in place, since rollBack needs them until
    // then. A leftover ".old" file does not make the install fail.
    for (const Replacement& file : files) {
        if (file.movedAside) std::filesystem::remove(file.aside, error);
    }
    return true;
}

void InstallMissingAirportDatabase(const std::filesystem::path& programFolder,
                                   const std::filesystem::path& sourceFolder) {
    std::error_code error;
    // Compares the folders themselves, not their spelling, so two paths to one folder count as the
    // same.
    if (std::filesystem::equivalent(programFolder, sourceFolder, error)) return;
    // An installed edition, even half of one, is the user's: only a folder without any
    // airport database gets ours.
    if (FindFileNoCase(programFolder, kAirportFileName) || FindFileNoCase(programFolder, kRunwayFileName)) return;
    for (const char* name : {kAirportFileName, kRunwayFileName, kDatabaseNumberFileName}) {
        const auto source = FindFileNoCase(sourceFolder, name);
        if (!source) continue;
        // The copy gets the constant's spelling whatever the source's case. Without an overwrite
        // option copy_file leaves an existing target as it is, so a number file already there
        // under this name is kept; an error with one file does not stop the others.
        std::filesystem::copy_file(*source, programFolder / name, error);
    }
}

}  // namespace rv5
