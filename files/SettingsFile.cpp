#include "files/SettingsFile.h"

#include <array>
#include <cmath>
#include <system_error>
#include <vector>

#include "engine/Numbers.h"
#include "files/WholeFile.h"

namespace rv5 {

namespace {

// The eight font schemes and the two orientations (1 landscape, 0 portrait): any other code
// on its line is damage and keeps the default.
constexpr std::array<int, 8> kKnownFontSchemes{0, 1, 2, 3, 10, 11, 12, 13};
constexpr std::array<int, 2> kKnownOrientations{1, 0};

// The one place where the order of the file is written down (README.md repeats it as a
// table). The writer and the reader both walk this list, so they cannot drift apart.
// The comments give the line numbers.
template <class Record, class Lines>
void VisitSettingsLines(Record& s, Lines& line) {
    line.text(s.mainMode);                         // 1
    line.flag(s.showAgreementAtStart);             // 2
    line.number(s.mainFormTop, -1e7, 1e7);         // 3
    line.number(s.mainFormLeft, -1e7, 1e7);        // 4
    line.flag(s.nightView);                        // 5
    line.code(s.fontScheme, kKnownFontSchemes);    // 6
    line.code(s.orientation, kKnownOrientations);  // 7
    for (int p = 1; p <= kPanelCount; ++p) {       // 8 to 13
        line.colour(s.panelBackColor[p]);
        line.colour(s.panelForeColor[p]);
    }
    line.whole(s.activePanel, 1, kPanelCount);  // 14
    line.marker("-Pista-");                     // 15
    for (int p = 1; p <= kPanelCount; ++p) {    // 16 to 60
        for (int row = 1; row <= kStoredRowCount; ++row) line.text(s.takeoff[p].rows[row]);
    }
    line.marker("-ASKT-");                                                                  // 61
    for (int p = 1; p <= kPanelCount; ++p) line.whole(s.takeoff[p].antiskidIndex, 0, 1);    // 62 to 64
    line.marker("-ATTNT-");                                                                 // 65
    for (int p = 1; p <= kPanelCount; ++p) line.whole(s.takeoff[p].attenuatorIndex, 0, 1);  // 66 to 68
    line.whole(s.accountUnusedRunway, 0, 1);                                                // 69
    line.marker("-ABCDEFG-");                                                               // 70
    for (int p = 1; p <= kPanelCount; ++p) {                                                // 71 to 91
        auto& panel = s.takeoff[p];
        line.flag(panel.flaps15);
        line.flag(panel.antiIceOn);
        line.flag(panel.sidChecked);
        line.flag(panel.obstacleChecked);
        line.flag(panel.useWeight);
        line.whole(panel.runwayCondition, 0, 6);
        line.text(panel.depthText);
    }
    for (int p = 1; p <= kPanelCount; ++p) {  // 92 to 97
        line.flag(s.takeoff[p].contaminationOptions[1]);
        line.flag(s.takeoff[p].contaminationOptions[2]);
    }
    line.marker("-Land Pista-");              // 98
    for (int p = 1; p <= kPanelCount; ++p) {  // 99 to 143
        for (int row = 1; row <= kStoredRowCount; ++row) line.text(s.landing[p].rows[row]);
    }
    line.marker("-Land ASKL-");                                                           // 144
    for (int p = 1; p <= kPanelCount; ++p) line.whole(s.landing[p].antiskidIndex, 0, 1);  // 145 to 147
    line.marker("-LD Tabla-");                                                            // 148
    for (int p = 1; p <= kPanelCount; ++p) {                                              // 149 to 157
        line.flag(s.landing[p].antiIceOn);
        line.whole(s.landing[p].runwayCondition, 0, 6);
        line.text(s.landing[p].depthText);
    }
    line.text(s.landingConfigCode);                                              // 158
    line.whole(s.approachSpeedChoice, 1, 2);                                     // 159
    line.number(s.minFormWidth, 0, 30000);                                       // 160
    line.number(s.minFormHeight, 0, 30000);                                      // 161
    line.whole(s.seatStations, 0, 24);                                           // 162
    line.whole(s.baggageStations, 0, 10);                                        // 163
    for (int p = 1; p <= kPanelCount; ++p) line.text(s.takeoff[p].airportText);  // 164 to 166
    for (int p = 1; p <= kPanelCount; ++p) line.text(s.landing[p].airportText);  // 167 to 169
    line.text(s.lastAirportId);                                                  // 170
    line.text(s.databaseUpdateHost);                                             // 171
}

// A line holds one value; a line break inside a text would split it, so it becomes a blank.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

class LineWriter {
  public:
    void text(const std::string& value) { put('"' + OneLine(value) + '"'); }
    void flag(bool value) { put(value ? "#TRUE#" : "#FALSE#"); }
    void number(double value, double, double) { put(FormatGeneral(value)); }
    void whole(int value, int, int) { put(std::to_string(value)); }
    template <std::size_t N>
    void code(int value, const std::array<int, N>&) {
        put(std::to_string(value));
    }
    void colour(long value) { put(std::to_string(value)); }
    void marker(const char* name) { put(std::string("\"") + name + '"'); }

    std::string out;
    int count = 0;

  private:
    void put(const std::string& line) {
        out += line;
        out += "\r\n";
        ++count;
    }
};

// The largest part of a file that is read: the 171 lines of a real settings file are a few
// kilobytes, so what lies beyond this is junk after the file, never part of it.
constexpr std::size_t kLargestSettingsRead = 1024 * 1024;
// Lines kept for reading: enough for lines added by hand before a marker, not for junk.
constexpr std::size_t kMostSettingsLines = 2 * kSettingsLineCount;

enum class LineEnd { CrLf, Lf, Cr };

// The file's own line end, from the majority of its first few line ends, so that one stray
// CR (or LF) inside a line does not split it and shift the lines after it. Ties go to CR LF,
// which the writer uses.
LineEnd DetectLineEnd(std::string_view text) {
    int crLf = 0;
    int lf = 0;
    int cr = 0;
    constexpr int kLineEndsLookedAt = 8;
    for (std::size_t i = 0; i < text.size() && crLf + lf + cr < kLineEndsLookedAt; ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++crLf;
            ++i;
        } else if (text[i] == '\n') {
            ++lf;
        } else if (text[i] == '\r') {
            ++cr;
        }
    }
    if (lf > crLf && lf >= cr) return LineEnd::Lf;
    if (cr > crLf && cr > lf) return LineEnd::Cr;
    return LineEnd::CrLf;
}

// The complete lines of `text`. The writer ends every line, so a last line without its line
// end was cut off and is dropped: "1200" cut to "12" must not be read as 12.
std::vector<std::string> CompleteLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const LineEnd lineEnd = DetectLineEnd(text);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size() && lines.size() < kMostSettingsLines) {
        std::size_t end = std::string_view::npos;
        std::size_t next = 0;
        if (lineEnd == LineEnd::CrLf) {
            end = text.find("\r\n", start);
            next = end + 2;
        } else {
            // A CR LF among LF or CR line ends is one line end, as an editor would take it.
            end = text.find(lineEnd == LineEnd::Lf ? '\n' : '\r', start);
            next = end + 1;
            if (end != std::string_view::npos && lineEnd == LineEnd::Cr && next < text.size() && text[next] == '\n') {
                ++next;
            }
        }
        if (end == std::string_view::npos) break;
        std::string_view line = text.substr(start, end - start);
        if (lineEnd == LineEnd::Lf && line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        start = next;
    }
    return lines;
}

class LineReader {
  public:
    explicit LineReader(std::string_view text) : lines_(CompleteLines(text)) {}

    void text(std::string& value) {
        const std::string* line = next();
        if (line == nullptr) return;
        if (line->size() >= 2 && line->front() == '"' && line->back() == '"') {
            value = line->substr(1, line->size() - 2);
        }
    }
    void flag(bool& value) {
        const std::string* line = next();
        if (line == nullptr) return;
        if (*line == "#TRUE#") value = true;
        if (*line == "#FALSE#") value = false;
    }
    void number(double& value, double lowest, double highest) {
        const std::string* line = next();
        if (line == nullptr) return;
        const std::optional<double> read = ReadWholeNumber(*line);
        if (read && *read >= lowest && *read <= highest) value = *read;
    }
    void whole(int& value, int lowest, int highest) {
        const std::string* line = next();
        if (line == nullptr) return;
        const std::optional<double> read = ReadWholeNumber(*line);
        if (read && *read == std::floor(*read) && *read >= lowest && *read <= highest) {
            value = static_cast<int>(*read);
        }
    }
    template <std::size_t N>
    void code(int& value, const std::array<int, N>& known) {
        int read = value;
        whole(read, known.front() < 0 ? known.front() : -1000, 1000);
        for (int k : known) {
            if (read == k) value = read;
        }
    }
    // A colour is a blue-green-red value (0 to &HFFFFFF), or a system colour (0 to 24) with
    // the top bit set, which a signed 32-bit writer stores as a negative number. Anything
    // else is no colour and keeps the default.
    void colour(long& value) {
        const std::string* line = next();
        if (line == nullptr) return;
        const std::optional<double> read = ReadWholeNumber(*line);
        if (!read || *read != std::floor(*read)) return;
        constexpr double kSystemSigned = -2147483648.0;  // &H80000000 as a signed long
        constexpr double kSystemUnsigned = 2147483648.0;
        constexpr double kHighestSystemIndex = 24;
        const bool plain = *read >= 0 && *read <= 0xFFFFFF;
        const bool systemSigned = *read >= kSystemSigned && *read <= kSystemSigned + kHighestSystemIndex;
        const bool systemUnsigned = *read >= kSystemUnsigned && *read <= kSystemUnsigned + kHighestSystemIndex;
        if (plain || systemSigned || systemUnsigned) value = static_cast<long>(*read);
    }
    // A marker that is not on its line means lines were lost or added before it: reading
    // goes on after the marker wherever it stands, so one damaged line costs one section.
    void marker(const char* name) {
        const std::string quoted = std::string("\"") + name + '"';
        if (index_ < lines_.size() && lines_[index_] == quoted) {
            ++index_;
            return;
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i] == quoted) {
                index_ = i + 1;
                return;
            }
        }
        next();
    }

  private:
    const std::string* next() {
        if (index_ >= lines_.size()) return nullptr;
        return &lines_[index_++];
    }

    std::vector<std::string> lines_;
    std::size_t index_ = 0;
};

}  // namespace

std::string WriteSettingsText(const SettingsRecord& settings) {
    LineWriter writer;
    VisitSettingsLines(settings, writer);
    return writer.out;
}

SettingsRecord ReadSettingsText(std::string_view text, const SettingsRecord& defaults) {
    SettingsRecord settings = defaults;
    LineReader reader(text);
    VisitSettingsLines(settings, reader);
    return settings;
}

bool SaveSettingsFile(const std::filesystem::path& programFolder, const SettingsRecord& settings) {
    const std::filesystem::path target = programFolder / kSettingsFileName;
    return WriteFileWhole(target, WriteSettingsText(settings));
}

SettingsRecord LoadSettingsFile(const std::filesystem::path& programFolder, const SettingsRecord& defaults) {
    const std::optional<std::string> text = ReadFileWhole(programFolder / kSettingsFileName, kLargestSettingsRead);
    if (!text) return defaults;
    return ReadSettingsText(*text, defaults);
}

}  // namespace rv5
