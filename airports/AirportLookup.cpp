/*
 * Finds one airport with its runways in the stored bytes and derives variation, headings and slope
 * for a runway end. FirstSearch loads both files and passes their bytes to SearchStoredFiles,
 * which fills the lookup that FindMagHeading and EndSlopeOf read. Those two index the runway table
 * without a range check, so the runway number must come from the latest search. FindMagHeading
 * leaves its results in the lookup, where the next call overwrites them.
 */
#include "airports/AirportLookup.h"

#include <cmath>
#include <limits>

#include "engine/Numbers.h"
#include "files/WholeFile.h"

namespace rv5 {

namespace {

constexpr int kAirportKeyField = 2;
constexpr int kAirportIdField = 3;
constexpr int kNotamServiceField = 18;
constexpr int kVariationField = 14;
constexpr int kRunwayKeyField = 1;
constexpr int kRunwayLengthField = 2;
constexpr int kBaseHeadingField = 6;
constexpr int kBaseElevationField = 7;
constexpr int kReciprocalHeadingField = 13;
constexpr int kReciprocalElevationField = 14;

// A whole number of degrees held in 16 bits, as the heading fields always were.
constexpr double kLargestWholeDegrees = 32767;

}  // namespace

void SearchStoredFiles(AirportLookup& lookup, std::string_view airportBytes, std::string_view runwayBytes,
                       std::string_view identifier) {
    lookup.AirportNotFound = 0;
    lookup.RunwaysNotFound = 0;
    bool found = false;
    // The first record with the identifier wins; returning false ends the walk through the file.
    ForEachStoredRecord(airportBytes, DataFileKind::Airport, [&](FieldRecord&& record) {
        if (record[kAirportIdField] != identifier) return true;
        lookup.AirportRecord = std::move(record);
        found = true;
        return false;
    });
    if (!found) {
        lookup.AirportNotFound = -1;
        // Wipes the airport of an earlier search but keeps the full size, so fields 1 to 23 can
        // still be read.
        lookup.AirportRecord = FieldRecord(kAirportFieldCount + 1);
    }
    std::string& notamService = lookup.AirportRecord[kNotamServiceField];
    if (notamService == "Y") notamService = "Yes";
    if (notamService == "N") notamService = "No";

    // Without an airport there is no key to look for: an empty key would match a damaged
    // runway line that lost its key.
    const std::string key = found ? lookup.AirportRecord[kAirportKeyField] : std::string();
    lookup.RunwayTable.assign(1, FieldRecord(kRunwayFieldCount + 1));
    if (found) {
        // Runs through the whole file, so the runways of one airport need not stand together; they
        // keep their file order.
        ForEachStoredRecord(runwayBytes, DataFileKind::Runway, [&](FieldRecord&& record) {
            if (record[kRunwayKeyField] == key) lookup.RunwayTable.push_back(std::move(record));
            return true;
        });
    }
    // Row 0 is a placeholder and does not count. With no airport found the count is 0 as well, so
    // both flags end up at -1.
    lookup.RunwayCount = static_cast<int>(lookup.RunwayTable.size()) - 1;
    if (lookup.RunwayCount == 0) lookup.RunwaysNotFound = -1;
}

void FirstSearch(AirportLookup& lookup, const std::filesystem::path& programFolder, std::string_view identifier) {
    std::optional<std::string> airportBytes;
    std::optional<std::string> runwayBytes;
    if (const auto path = FindFileNoCase(programFolder, kAirportFileName)) airportBytes = ReadFileWhole(*path);
    if (const auto path = FindFileNoCase(programFolder, kRunwayFileName)) runwayBytes = ReadFileWhole(*path);
    // One missing file is enough to set the flag, but the search still runs on whatever was read.
    lookup.DatabaseMissing = !airportBytes || !runwayBytes;
    SearchStoredFiles(lookup, airportBytes.value_or(std::string()), runwayBytes.value_or(std::string()), identifier);
}

// Gathers the digits wherever they stand and lets the last E or W decide the sign: "012E" gives
// -12, "W5" gives 5. A field without digits yields 0, which counts as a known variation.
std::optional<int> ReadMagVariation(std::string_view field) {
    int sign = 1;
    std::string digits;
    for (const char c : field) {
        if (c == 'E') sign = -1;
        if (c == 'W') sign = 1;
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    // Five digits at most keep std::stol from overflowing; the exact limit is tested after it.
    if (digits.size() - first > 5) return std::nullopt;
    const long value = std::stol(digits.substr(first));
    if (value > static_cast<long>(kLargestWholeDegrees)) return std::nullopt;
    return static_cast<int>(value) * sign;
}

void FindMagHeading(AirportLookup& lookup, int runway, int base) {
    const std::optional<int> variation = ReadMagVariation(lookup.AirportField(kVariationField));
    lookup.MagVariationKnown = variation.has_value();
    lookup.MagVariation = variation.value_or(0);

    const std::string& headingField =
        lookup.RunwayField(runway, base == 1 ? kBaseHeadingField : kReciprocalHeadingField);
    const double trueHeading = std::nearbyint(ReadLeadingNumber(headingField));  // halves to even
    // The range test has to come before the cast to int, which is undefined for infinities and
    // values that do not fit.
    if (headingField.empty() || !variation || !std::isfinite(trueHeading) ||
        std::fabs(trueHeading) > kLargestWholeDegrees) {
        lookup.TrueHeading = 0;
        lookup.MagHeading = kNoMagHeading;
        return;
    }
    lookup.TrueHeading = static_cast<int>(trueHeading);
    // West is added, east subtracted: true 355 with 12 west gives 367, so 7; true 5 with 12 east
    // gives -7, so 353. Both 0 and 360 can come out, as neither is folded into the other.
    int magHeading = lookup.TrueHeading + lookup.MagVariation;
    if (magHeading > 360) magHeading -= 360;
    if (magHeading < 0) magHeading += 360;
    // A variation too large for one turn would hand the panel a heading no runway has.
    lookup.MagHeading = magHeading >= 0 && magHeading <= 360 ? magHeading : kNoMagHeading;
}

double EndSlopeOf(const AirportLookup& lookup, int runway, bool base) {
    const std::string& baseElevation = lookup.RunwayField(runway, kBaseElevationField);
    const std::string& reciprocalElevation = lookup.RunwayField(runway, kReciprocalElevationField);
    const double lengthFt = ReadLeadingNumber(lookup.RunwayField(runway, kRunwayLengthField));
    // Guards the division below; a slope also needs the elevations of both ends.
    if (lengthFt == 0 || baseElevation.empty() || reciprocalElevation.empty()) return 0;
    const double thisFt = ReadLeadingNumber(base ? baseElevation : reciprocalElevation);
    const double otherFt = ReadLeadingNumber(base ? reciprocalElevation : baseElevation);
    // With 8006 ft of length and elevations 7680 and 7820, the base end gets 140 * 100 / 8006 =
    // 1.7487, rounded to 1.75, and the reciprocal end -1.75.
    double slope = (otherFt - thisFt) * 100 / lengthFt;
    // Numbers far out of any runway's range give no slope rather than an infinity.
    if (!std::isfinite(slope)) return 0;
    slope = std::floor(100 * slope + 0.5) / 100;
    // Tested after rounding, so a result of 0.01 either way counts as level.
    if (std::fabs(slope) < 0.02) slope = 0;
    return slope;
}

}  // namespace rv5
