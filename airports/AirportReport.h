#pragma once

// The airport window's report text and its runway-end list, and the values a chosen end
// hands to the active panel. Texts are single-byte (Latin-1) strings, as the files hold
// them; the window shows them as plain text.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "airports/AirportLookup.h"

namespace rv5 {

// Fuel codes of the fuel field in text: "100LL, Jet A".
std::string ReadFuel(std::string_view fuelField);

// Surface and condition codes in text: "ASPHALT(Good) ".
std::string FindRWYsurface(std::string_view surfaceField);

struct AirportReport {
    std::string text;  // lines ended by CR LF
    // The identifier in the first line, to be shown bold and blue; length 0 when there is
    // nothing to mark.
    std::size_t markStart = 0;
    std::size_t markLength = 0;
};

inline constexpr const char* kNotInDatabase = "Database does not contain this item!";

// Builds the report of the last search and stores each end's magnetic heading and slope in
// the lookup (EndMagHeading, EndSlope).
AirportReport BuildAirportReport(AirportLookup& lookup);

// The items of the runway-end list: base end, then reciprocal end, runway by runway.
std::vector<std::string> RunwayEndItems(const AirportLookup& lookup);

// What choosing runway end `end` (1 to 2 x RunwayCount) writes into the active panel.
struct RunwayEndPick {
    std::string row1;  // field elevation
    std::string row2;  // magnetic heading of the end
    std::string row3;  // runway length
    std::string row6;  // slope of the end
    std::string airportInfo;
};
// Nothing for an end the last search did not list.
std::optional<RunwayEndPick> DoThisRunway(const AirportLookup& lookup, int end);

}  // namespace rv5
