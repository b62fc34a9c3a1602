/*
 * Turns the state left by a search into the report text, the list of runway ends and the values
 * for a chosen end. BuildAirportReport also works out each end's heading and slope and stores them
 * in the lookup, where DoThisRunway picks them up; so the order is search, report, pick. End
 * numbers link the parts: the item at index i from RunwayEndItems, counted from 0, is end i + 1.
 */
#include "airports/AirportReport.h"

#include <array>
#include <utility>

#include "engine/Numbers.h"

namespace rv5 {

namespace {

constexpr const char* kCrLf = "\r\n";

// One table row: the code looked for in a field and the text the report shows for it.
struct CodeText {
    const char* code;
    const char* shown;
};

// A longer code before the codes it contains.
constexpr std::array<CodeText, 10> kFuelCodes{{{"100LL", "100LL"},
                                               {"A1+", "Jet A1+"},
                                               {"A1", "Jet A1"},
                                               {"B+", "Jet B+"},
                                               {"B", "Jet B"},
                                               {"100", "100"},
                                               {"115", "115"},
                                               {"80", "80"},
                                               {"MOGAS", "MOGAS"},
                                               {"A", "Jet A"}}};

constexpr std::array<CodeText, 4> kSurfaceCodes{
    {{"CONC", "CONCRETE"}, {"ASPH", "ASPHALT"}, {"TURF", "TURF"}, {"DIRT", "DIRT"}}};

constexpr std::array<CodeText, 5> kConditionCodes{
    {{"-E", "(Excellent) "}, {"-G", "(Good) "}, {"-F", "(Fair) "}, {"-P", "(Poor) "}, {"-L", "(Failed) "}}};

// Cuts the first occurrence of `code` out of `remaining`; whether there was one.
bool CutCode(std::string& remaining, std::string_view code) {
    const auto at = remaining.find(code);
    if (at == std::string::npos) return false;
    // Erasing the match keeps a shorter code from finding it again: "100LL,A" becomes ",A", so
    // "100" no longer matches and the result is "100LL, Jet A".
    remaining.erase(at, code.size());
    return true;
}

// Texts come out in table order, not field order, so "A,100LL" and "100LL,A" read the same.
// Whatever matches no code stays behind in `remaining` for the caller.
template <std::size_t N>
std::string JoinFoundCodes(std::string& remaining, const std::array<CodeText, N>& codes) {
    std::string text;
    for (const CodeText& code : codes) {
        if (!CutCode(remaining, code.code)) continue;
        if (!text.empty()) text += ", ";
        text += code.shown;
    }
    return text;
}

// A value of exactly three characters is taken as whole and gets decimals: "123" becomes "123.00",
// while "122.8" stays as it is.
std::string Frequency(const std::string& field) { return field.size() == 3 ? field + ".00" : field; }

}  // namespace

std::string ReadFuel(std::string_view fuelField) {
    std::string remaining(fuelField);
    return JoinFoundCodes(remaining, kFuelCodes);
}

std::string FindRWYsurface(std::string_view surfaceField) {
    std::string remaining(surfaceField);
    // Surface codes are cut out first, then the condition is looked for in the rest: "ASPH-G"
    // leaves "-G" and gives "ASPHALT(Good) ".
    std::string text = JoinFoundCodes(remaining, kSurfaceCodes);
    std::string condition;
    for (const CodeText& code : kConditionCodes) {
        // Each hit replaces the one before, so with several condition codes the one furthest down
        // the table is shown.
        if (CutCode(remaining, code.code)) condition = code.shown;
    }
    return text + condition;
}

AirportReport BuildAirportReport(AirportLookup& lookup) {
    AirportReport report;
    // Returns before the end vectors are touched. They may still hold an earlier airport's values,
    // but the search has set RunwayCount to 0, so DoThisRunway refuses every end.
    if (lookup.AirportNotFound != 0) {
        report.text = kNotInDatabase;
        return report;
    }
    const auto f = [&lookup](int field) -> const std::string& { return lookup.AirportField(field); };
    std::string& out = report.text;
    out += " Airport Location:  (";
    // The mark is an offset into the finished text, taken just before the identifier is appended;
    // text inserted ahead of it later would shift it.
    report.markStart = out.size();
    report.markLength = f(3).size();
    out += f(3) + ")     " + f(8) + kCrLf;
    out += " Effective Date:    " + f(4) + kCrLf;
    out += " City, State:       " + f(7) + ", " + f(5) + kCrLf + kCrLf;
    out += " Airp. Elevation:   " + f(13) + " ft" + kCrLf;
    out += " Mag. Variation:    " + f(14) + " (" + f(15) + ")" + kCrLf;
    out += " Airp. Latitude, (Lat. sec.):    " + f(9) + ",  (" + f(10) + ")" + kCrLf;
    out += " Airp. Longitude, (Long. sec.):  " + f(11) + ", (" + f(12) + ")" + kCrLf;
    if (!f(16).empty()) out += " Traffic Pattern Altitude:       " + f(16) + " ft" + kCrLf;
    if (lookup.RunwaysNotFound != 0 || lookup.RunwayCount == 0) {
        out += std::string(" No Runway Information") + kCrLf;
    } else if (lookup.RunwayCount == 1) {
        out += std::string(kCrLf) + " --1 Runway-- " + kCrLf;
    } else {
        out += std::string(kCrLf) + "   --" + std::to_string(lookup.RunwayCount) + " Runways-- " + kCrLf;
    }
    out += kCrLf;
    lookup.FuelText = ReadFuel(f(19));
    out += " Fuel Available:    " + lookup.FuelText + kCrLf;
    out += " Bottled Oxygen Type: " + f(20) + kCrLf;
    out += " Bulk Oxygen Type:    " + f(21) + kCrLf + kCrLf;
    // The search has already turned "Y" and "N" in this field into "Yes" and "No".
    if (!f(18).empty()) out += " NOTAM Service:     " + f(18) + kCrLf;
    if (!f(17).empty()) out += " NOTAM Facility ID: " + f(17) + kCrLf;
    if (!f(22).empty()) out += " UNICOM Frequency:  " + Frequency(f(22)) + kCrLf;
    if (!f(23).empty()) out += " CTAF Frequency:    " + Frequency(f(23)) + kCrLf;
    out += std::string(70, '-') + kCrLf;

    const std::size_t endCount = 2 * static_cast<std::size_t>(lookup.RunwayCount);
    // One element per end plus the unused element 0, so 2 runways give 5. Assigning also clears
    // what an earlier report left.
    lookup.EndMagHeading.assign(endCount + 1, 0);
    lookup.EndSlope.assign(endCount + 1, 0);
    for (int r = 1; r <= lookup.RunwayCount; ++r) {
        const auto t = [&lookup, r](int field) -> const std::string& { return lookup.RunwayField(r, field); };
        // The two bytes are the Latin-1 codes of the double angle quotes, written singly because
        // the text is not UTF-8.
        out += "Runway " + std::string(12, '\xBB') + " " + t(5) + "/" + t(12) + " " + std::string(12, '\xAB') + kCrLf;
        out += "       Length: " + t(2) + kCrLf;
        out += "       Width:  " + t(3) + kCrLf;
        lookup.SurfaceText = FindRWYsurface(t(4));
        out += "    Surface  Type(Condition): " + lookup.SurfaceText + kCrLf + kCrLf;
        for (const bool base : {true, false}) {
            // Runway 2 has ends 3 (base) and 4 (reciprocal); DoThisRunway reverses this numbering.
            const std::size_t end = 2 * static_cast<std::size_t>(r) - (base ? 1 : 0);
            out += "     Runway " + t(base ? 5 : 12) + kCrLf;
            FindMagHeading(lookup, r, base ? 1 : 0);
            // MagHeading is overwritten for the next end, so it is saved here, with -9999
            // exchanged for the 10000 meant for the panel.
            lookup.EndMagHeading[end] = lookup.MagHeading == kNoMagHeading ? kEndWithoutHeading : lookup.MagHeading;
            if (lookup.MagHeading != kNoMagHeading) {
                out += "        Magn./True Heading:  " + std::to_string(lookup.MagHeading) + " / " +
                       std::to_string(lookup.TrueHeading) + kCrLf;
            }
            lookup.SlopeWork = EndSlopeOf(lookup, r, base);
            lookup.EndSlope[end] = lookup.SlopeWork;
            // A slope of 0 stands for level as well as unknown, so the label is then printed
            // without a value.
            if (lookup.SlopeWork > 0) {
                out += "        Runway Slope: " + FormatGeneral(lookup.SlopeWork) + " % (Up)" + kCrLf;
            } else if (lookup.SlopeWork < 0) {
                out += "        Runway Slope: " + FormatGeneral(lookup.SlopeWork) + " % (Down)" + kCrLf;
            } else {
                out += std::string("        Runway Slope: ") + kCrLf;
            }
            // The declared distances lie in fields 20 to 22 for the base end and 24 to 26 for the
            // reciprocal end; 26 is the last field of a runway record.
            const int declared = base ? 20 : 24;
            if (!t(declared).empty()) out += "            TORA:  " + t(declared) + kCrLf;
            if (!t(declared + 1).empty()) out += "            TODA:  " + t(declared + 1) + kCrLf;
            if (!t(declared + 2).empty()) out += "            ASDA:  " + t(declared + 2) + kCrLf + kCrLf;
        }
    }
    return report;
}

// The order must stay the same as the end numbering in BuildAirportReport, or a chosen item would
// fetch another end's values.
std::vector<std::string> RunwayEndItems(const AirportLookup& lookup) {
    std::vector<std::string> items;
    for (int r = 1; r <= lookup.RunwayCount; ++r) {
        items.push_back(lookup.RunwayField(r, 5));
        items.push_back(lookup.RunwayField(r, 12));
    }
    return items;
}

std::optional<RunwayEndPick> DoThisRunway(const AirportLookup& lookup, int end) {
    RunwayEndPick pick;
    // Ends 3 and 4 both give runway 2. End 0 would give the placeholder row 0, which the next test
    // keeps out.
    const int runway = (end + 1) / 2;
    if (end < 1 || runway > lookup.RunwayCount) return std::nullopt;
    const auto e = static_cast<std::size_t>(end);
    // Before a report has been built the vectors hold just element 0; the end then counts as
    // having no heading and no slope.
    const double heading = e < lookup.EndMagHeading.size() ? lookup.EndMagHeading[e] : kEndWithoutHeading;
    const double slope = e < lookup.EndSlope.size() ? lookup.EndSlope[e] : 0;
    pick.row1 = lookup.AirportField(13);
    pick.row2 = FormatGeneral(heading);
    pick.row3 = lookup.RunwayField(runway, 2);
    pick.row6 = FormatGeneral(slope);
    pick.airportInfo = lookup.AirportField(3) + " - " + lookup.AirportField(8);
    return pick;
}

}  // namespace rv5
