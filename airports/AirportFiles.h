#pragma once

// The stored form of the airport file "Dvbhp1.hlp" and the runway file "Dvbhp2.hlp": one
// record a line, CR LF line ends, every field closed by a comma, every character stored as
// its single-byte code plus DataFileShift. Files are read as bytes, never decoded as UTF-8:
// a record's text is single-byte (Latin-1) text after the shift is taken off.
//
// Example (before shifting): an airport line
//   "1,A00001,KASE,2026-01,US-CO,,Aspen,Aspen-Pitkin County,...,"  (23 fields)
// and one of its runways
//   "A00001,8006,100,ASPH,15,160,7680,,,,,33,340,7820,,,,,,,,,,,,,"  (26 fields)

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rv5 {

// Our shift: small, so that every Latin-1 letter up to U+00F9 still fits a byte.
inline constexpr int DataFileShift = 6;

inline constexpr int kAirportFieldCount = 23;
inline constexpr int kRunwayFieldCount = 26;

inline constexpr const char* kAirportFileName = "Dvbhp1.hlp";
inline constexpr const char* kRunwayFileName = "Dvbhp2.hlp";

enum class DataFileKind { Airport, Runway };

inline constexpr int FieldCountOf(DataFileKind kind) {
    return kind == DataFileKind::Airport ? kAirportFieldCount : kRunwayFieldCount;
}

// One record, fields numbered from 1 as in the file (element 0 is unused and empty).
using FieldRecord = std::vector<std::string>;

// Splits one stored line (without its line end) into fields 1 to FieldCountOf(kind).
// Characters below 32 are dropped, and apostrophes in the runway file; surplus fields land
// in the last field; fields a short line lacks stay empty. Text after the line's last
// comma belongs to no field and is not carried into the next line.
FieldRecord SplitStoredLine(std::string_view storedLine, DataFileKind kind);

// Calls `visit` for every non-empty line of the stored bytes, with its record. Lines end at
// LF; a CR before it is dropped with the other control characters. `visit` returns false
// to stop.
template <class Visit>
void ForEachStoredRecord(std::string_view storedBytes, DataFileKind kind, Visit&& visit) {
    std::size_t start = 0;
    while (start < storedBytes.size()) {
        std::size_t end = storedBytes.find('\n', start);
        if (end == std::string_view::npos) end = storedBytes.size();
        const std::string_view line = storedBytes.substr(start, end - start);
        start = end + 1;
        if (line.find_first_not_of("\r") == std::string_view::npos) continue;
        if (!visit(SplitStoredLine(line, kind))) return;
    }
}

// The stored line (shifted, closed by CR LF) of a record of FieldCountOf(kind) fields.
// Nothing when a field cannot be stored: a comma or a control character in it, an
// apostrophe in a runway field (the reader would drop it), or a character whose shifted
// code would not fit a byte.
std::optional<std::string> StoreRecordLine(const FieldRecord& record, DataFileKind kind);

// Finds `name` in `folder` without regard to case (the update writes lower-case names).
// The exact spelling wins when both exist.
std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder, std::string_view name);

}  // namespace rv5
