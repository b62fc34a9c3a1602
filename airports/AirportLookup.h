#pragma once

// Looking an airport up by its identifier, and the values derived for each runway end:
// magnetic variation, true and magnetic heading, slope.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airports/AirportFiles.h"

namespace rv5 {

// No magnetic heading for an end without a true heading (or with a variation or heading
// we cannot trust); the pick hands kEndWithoutHeading to the panel in its place, which the
// runs refuse as a heading above 360.
inline constexpr int kNoMagHeading = -9999;
inline constexpr double kEndWithoutHeading = 10000;

// The lookup state. The runway table holds every runway record of the airport, however
// many; ends are numbered 1 to 2 x RunwayCount (2r - 1 the base end of runway r, 2r its
// reciprocal end), and the one-based vectors keep element 0 unused.
struct AirportLookup {
    FieldRecord AirportRecord = FieldRecord(kAirportFieldCount + 1);
    std::vector<FieldRecord> RunwayTable = std::vector<FieldRecord>(1);  // row 0 unused
    int RunwayCount = 0;
    int AirportNotFound = 0;       // -1 when the last search found no airport
    int RunwaysNotFound = 0;       // -1 when it found no runway record for the key
    bool DatabaseMissing = false;  // an airport or runway file was missing or unreadable
    int MagVariation = 0;          // degrees, west positive
    bool MagVariationKnown = true;
    int TrueHeading = 0;
    int MagHeading = kNoMagHeading;
    double SlopeWork = 0;
    std::string FuelText;
    std::string SurfaceText;
    std::vector<double> EndMagHeading = std::vector<double>(1);
    std::vector<double> EndSlope = std::vector<double>(1);
    std::string SavedRow1, SavedRow2, SavedRow3, SavedRow6, SavedAirportInfo;

    const std::string& AirportField(int field) const { return AirportRecord[static_cast<std::size_t>(field)]; }
    const std::string& RunwayField(int runway, int field) const {
        return RunwayTable[static_cast<std::size_t>(runway)][static_cast<std::size_t>(field)];
    }
};

// Searches the airport and runway files of `programFolder` for `identifier` (exact,
// case-sensitive) and fills the record, the runway table, the count and the flags. A
// missing file reads as one that holds nothing, and sets DatabaseMissing.
void FirstSearch(AirportLookup& lookup, const std::filesystem::path& programFolder, std::string_view identifier);

// The same over file contents in memory (stored bytes).
void SearchStoredFiles(AirportLookup& lookup, std::string_view airportBytes, std::string_view runwayBytes,
                       std::string_view identifier);

// The variation of a variation field: its digits (a point or any other character ignored)
// as one number, negative for "E", positive for "W" or no letter. Nothing when the digits
// do not fit a 16-bit whole number.
std::optional<int> ReadMagVariation(std::string_view field);

// Sets MagVariation, TrueHeading and MagHeading for the base end (`base` 1) or the
// reciprocal end (any other value) of runway `runway` (1 to RunwayCount).
void FindMagHeading(AirportLookup& lookup, int runway, int base);

// The slope of the base end (`base` true) or the reciprocal end of runway `runway`, percent,
// positive uphill, rounded to hundredths (halves upward); below 0.02 in size it is 0.
double EndSlopeOf(const AirportLookup& lookup, int runway, bool base);

}  // namespace rv5
