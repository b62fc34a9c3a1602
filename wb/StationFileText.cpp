/*
 * Converts station values to and from line-based text. The lines carry no labels, so a value is
 * known only by its position, and each writer must keep exactly the order of its reader. Writers
 * pass texts through Quoted; readers split the text into lines and let a FieldReader hand them out
 * in turn, overwriting a copy of the defaults. Two further functions carry arms and counts between
 * these texts and the numeric loading records.
 */
#include "wb/StationFileText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Numbers.h"

namespace rv5 {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Doubles inner quotes, so a "b" is written as "a ""b""". CR and LF are replaced one by one, so a
// CR LF pair becomes two blanks.
std::string Quoted(std::string_view text) {
    std::string line = "\"";
    for (char c : text) {
        if (c == '"') {
            line += "\"\"";
        } else if (c == '\r' || c == '\n') {
            line += ' ';
        } else {
            line += c;
        }
    }
    line += '"';
    return line;
}

// The views point into `text`, which must outlive them. A closing line end adds no extra line:
// "a\r\nb\r\n" and "a\r\nb" both give two. An empty line in between does count, which keeps later
// fields in their places.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A line as one field: the text between its outer double quotes, a doubled quote read as
// one; a bare line as it stands. A quote left open runs to the end of its line.
std::string FieldOf(std::string_view line) {
    // Blanks outside the quotes are dropped, and so are those around a bare text; blanks inside
    // quotes survive.
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '"') return std::string(line);
    std::string_view inner = line.substr(1);
    // The search runs from the end because doubled quotes may stand inside the text; whatever
    // follows the last quote is ignored.
    const std::size_t close = inner.rfind('"');
    if (close != std::string_view::npos) inner = inner.substr(0, close);
    std::string text;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // The first quote of a pair is kept and the second skipped. A single inner quote has no
        // partner and is kept as well.
        text += inner[i];
        if (inner[i] == '"' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
    }
    return text;
}

// 2.5 first becomes 3, which is odd and exactly 0.5 too high, so it drops to 2; 3.5 becomes 4 and
// stays.
double RoundHalfEven(double value) {
    double rounded = std::floor(value + 0.5);
    if (rounded - value == 0.5 && std::fmod(rounded, 2) != 0) rounded -= 1;
    return rounded;
}

// Reads the fields one after the other; a field past the end of the text is not there.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : lines_(SplitLines(text)) {}

    std::optional<std::string> Next() {
        if (next_ >= lines_.size()) {
            // Counting goes on past the end, so that AllRead can tell afterwards that a field was
            // asked for and not found.
            ++next_;
            return std::nullopt;
        }
        return FieldOf(lines_[next_++]);
    }
    void ReadText(std::string& target) {
        // A line that is there but empty does replace the target with an empty text; only a
        // missing line keeps the default.
        if (std::optional<std::string> field = Next()) target = std::move(*field);
    }
    void ReadCount(int& target, int maxCount) {
        if (std::optional<std::string> field = Next()) {
            if (std::optional<int> count = StationCountFromText(*field, maxCount)) target = *count;
        }
    }
    // True when exactly `count` fields were asked for and all were present. Surplus lines after
    // them do not matter.
    bool AllRead(std::size_t count) const { return next_ <= lines_.size() && next_ == count; }

  private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

template <class Array>
void WriteEach(std::string& text, const Array& values, bool quoted) {
    for (const std::string& value : values) {
        text += quoted ? Quoted(value) : value;
        text += kLineEnd;
    }
}

template <class Array>
void ReadEach(FieldReader& reader, Array& targets) {
    for (std::string& target : targets) reader.ReadText(target);
}

}  // namespace

std::optional<int> StationCountFromText(std::string_view text, int maxCount) {
    const std::optional<double> number = ReadWholeNumber(text);
    if (!number) return std::nullopt;
    // Holding the number before rounding keeps the conversion to int in range, and since both
    // bounds are whole, rounding cannot leave them: 0.4 gives 1, 2.5 gives 2, 24.6 with a maximum
    // of 24 gives 24. maxCount must be at least 1.
    const double held = std::clamp(*number, 1.0, static_cast<double>(maxCount));
    return static_cast<int>(RoundHalfEven(held));
}

int ApplyStationCountRule(std::string& countText, int maxCount) {
    const std::optional<double> number = ReadWholeNumber(countText);
    if (!number || *number < 1) {
        countText = FormatGeneral(1);  // not a literal: GCC 12 warns falsely (-Wrestrict) on one here
        return 1;
    }
    if (*number > maxCount) {
        countText = FormatGeneral(maxCount);
        return maxCount;
    }
    // A number within range leaves the box text untouched, so "2.5" stays in the box while 2 is
    // returned.
    return static_cast<int>(RoundHalfEven(*number));
}

bool IsStorableStationText(std::string_view text) { return text.find_first_of("\"\r\n") == std::string_view::npos; }

std::string WriteStationFileText(const StationFileValues& v, StationArmForm armForm) {
    // An arm box may hold any text; written bare it could not keep a quote or line break out.
    const bool quoteArms = armForm == StationArmForm::Quoted;
    // Returns a copy of the arms ready for WriteEach. In the bare form an arm is quoted here only
    // if reading it back bare would alter it: "135.2" stays bare, but " 135.2" gets quotes because
    // FieldOf would trim its blank. In the quoted form the arms pass unchanged, since WriteEach
    // adds the quotes and doing it twice would double them.
    auto armLines = [&](const auto& arms) {
        auto lines = arms;
        if (!quoteArms) {
            for (std::string& arm : lines) {
                if (!IsStorableStationText(arm) || arm != TrimBlanks(arm) || (!arm.empty() && arm.front() == '"')) {
                    arm = Quoted(arm);
                }
            }
        }
        return lines;
    };
    std::string text;
    for (const std::string* value : {&v.basicOperatingWeightText, &v.basicOperatingArmText}) {
        text += Quoted(*value);
        text += kLineEnd;
    }
    WriteEach(text, v.seatWeightTexts, true);
    WriteEach(text, v.seatNames, true);
    WriteEach(text, armLines(v.seatArmTexts), quoteArms);
    WriteEach(text, v.baggageWeightTexts, true);
    WriteEach(text, v.baggageNames, true);
    WriteEach(text, armLines(v.baggageArmTexts), quoteArms);
    for (const std::string* value : {&v.rampFuelText, &v.taxiFuelText, &v.fuelBurnedText}) {
        text += Quoted(*value);
        text += kLineEnd;
    }
    text += FormatGeneral(v.seatStations);
    text += kLineEnd;
    text += FormatGeneral(v.baggageStations);
    text += kLineEnd;
    return text;
}

StationFileValues ReadStationFileText(std::string_view text, const StationFileValues& defaults) {
    StationFileValues v = defaults;
    FieldReader reader(text);
    reader.ReadText(v.basicOperatingWeightText);
    reader.ReadText(v.basicOperatingArmText);
    ReadEach(reader, v.seatWeightTexts);
    ReadEach(reader, v.seatNames);
    ReadEach(reader, v.seatArmTexts);
    ReadEach(reader, v.baggageWeightTexts);
    ReadEach(reader, v.baggageNames);
    ReadEach(reader, v.baggageArmTexts);
    reader.ReadText(v.rampFuelText);
    reader.ReadText(v.taxiFuelText);
    reader.ReadText(v.fuelBurnedText);
    reader.ReadCount(v.seatStations, kMaxSeatStations);
    reader.ReadCount(v.baggageStations, kMaxBaggageStations);
    return v;
}

std::string WriteStationBackupText(const StationBackupValues& v) {
    std::string text;
    for (const std::string* value :
         {&v.basicOperatingWeightText, &v.basicOperatingArmText, &v.seatCountText, &v.baggageCountText}) {
        text += Quoted(*value);
        text += kLineEnd;
    }
    // Weights and fuel figures are not part of the backup; 4 single lines, 2 x 24 for seats and 2
    // x 10 for baggage areas make its 72 lines.
    WriteEach(text, v.seatNames, true);
    WriteEach(text, v.seatArmTexts, true);
    WriteEach(text, v.baggageNames, true);
    WriteEach(text, v.baggageArmTexts, true);
    return text;
}

StationBackupReading ReadStationBackupText(std::string_view text, const StationBackupValues& defaults) {
    StationBackupReading reading;
    StationBackupValues& v = reading.values;
    v = defaults;
    FieldReader reader(text);
    reader.ReadText(v.basicOperatingWeightText);
    reader.ReadText(v.basicOperatingArmText);
    struct CountLine {
        std::string& text;
        int maxCount;
    };
    // The references let one loop fill both texts. Next moves on even when the line is no number,
    // so the names that follow stay aligned. "30" for seats becomes "24"; "abc" keeps the default.
    for (const CountLine& line :
         {CountLine{v.seatCountText, kMaxSeatStations}, CountLine{v.baggageCountText, kMaxBaggageStations}}) {
        if (std::optional<std::string> field = reader.Next()) {
            if (std::optional<int> count = StationCountFromText(*field, line.maxCount)) {
                line.text = FormatGeneral(*count);
            }
        }
    }
    ReadEach(reader, v.seatNames);
    ReadEach(reader, v.seatArmTexts);
    ReadEach(reader, v.baggageNames);
    ReadEach(reader, v.baggageArmTexts);
    // Must come after the last read, as it compares the number of fields asked for. The values
    // read from a short text are still returned, with `whole` false.
    reading.whole = reader.AllRead(kStationBackupLineCount);
    return reading;
}

void ApplyStationFileToLoading(const StationFileValues& values, WeightBalanceLoading& loading,
                               WeightBalanceLoadingExtra& extra) {
    // All stations are filled, not just those in use. Weights, fuel and the basic operating
    // figures are not transferred here.
    for (int i = 1; i <= kMaxSeatStations; ++i) {
        if (std::optional<double> armIn = ReadWholeNumber(values.seatArmTexts[i])) loading.SeatStations[i].Arm = *armIn;
        loading.SeatStations[i].Name = values.seatNames[i];
    }
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        if (std::optional<double> armIn = ReadWholeNumber(values.baggageArmTexts[i])) {
            loading.BaggageStations[i].Arm = *armIn;
        }
        loading.BaggageStations[i].Name = values.baggageNames[i];
    }
    // A count of 0 is let through into the loading, whereas StationFileArmsFromLoading raises it
    // to 1 for the file.
    extra.SeatStations = std::clamp(values.seatStations, 0, kMaxSeatStations);
    extra.BaggageStations = std::clamp(values.baggageStations, 0, kMaxBaggageStations);
}

// `values` is taken by value, so the caller's object stays as it was; its names, weights and fuel
// texts pass through unchanged.
StationFileValues StationFileArmsFromLoading(StationFileValues values, const WeightBalanceLoading& loading,
                                             const WeightBalanceLoadingExtra& extra) {
    for (int i = 1; i <= kMaxSeatStations; ++i) values.seatArmTexts[i] = FormatGeneral(loading.SeatStations[i].Arm);
    for (int i = 1; i <= kMaxBaggageStations; ++i) {
        values.baggageArmTexts[i] = FormatGeneral(loading.BaggageStations[i].Arm);
    }
    values.seatStations = std::clamp(extra.SeatStations, 1, kMaxSeatStations);
    values.baggageStations = std::clamp(extra.BaggageStations, 1, kMaxBaggageStations);
    return values;
}

}  // namespace rv5
