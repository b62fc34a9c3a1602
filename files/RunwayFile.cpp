/*
 * Turns a runway record into eleven quoted lines of text and back. Saving builds the whole text
 * before WriteFileWhole gets it; loading checks the size, reads the bytes and passes them to
 * ReadRunwayText. Reading is all or nothing: values gather in a list, and a record is filled only
 * once exactly eleven have passed.
 */
#include "files/RunwayFile.h"

#include <system_error>
#include <vector>

#include "files/WholeFile.h"

namespace rv5 {

namespace {

constexpr int kRunwayLineCount = 11;
constexpr std::uintmax_t kLargestRunwayFile = 64 * 1024;

// Line breaks become blanks because each value must stay on one line. Quotes inside the text are
// not escaped: a"b is written as "a"b", and the reader strips just the outer pair.
std::string Quoted(const std::string& text) {
    std::string line = "\"";
    for (char c : text) line += (c == '\r' || c == '\n') ? ' ' : c;
    return line + "\"\r\n";
}

}  // namespace

std::string WriteRunwayText(const RunwayFileData& data) {
    std::string out = Quoted(data.airportText);
    for (const std::string& row : data.rows1To6) out += Quoted(row);
    for (const std::string& row : data.rows11To14) out += Quoted(row);
    return out;
}

std::optional<RunwayFileData> ReadRunwayText(std::string_view text) {
    std::vector<std::string> values;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (static_cast<int>(values.size()) == kRunwayLineCount) {
            if (!line.empty()) return std::nullopt;  // more than eleven values
            continue;
        }
        // The length test stops a lone quote from serving as both opening and closing; two quotes
        // give an empty text.
        if (line.size() < 2 || line.front() != '"' || line.back() != '"') return std::nullopt;
        line = line.substr(1, line.size() - 2);
        for (char c : line) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed and
            // count as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return std::nullopt;
        }
        values.emplace_back(line);
    }
    if (static_cast<int>(values.size()) != kRunwayLineCount) return std::nullopt;

    RunwayFileData data;
    data.airportText = values[0];
    for (int row = 1; row <= 6; ++row) data.rows1To6[row] = values[static_cast<std::size_t>(row)];
    // Row 11 comes from values[7], row 14 from values[10].
    for (int i = 1; i <= 4; ++i) data.rows11To14[i] = values[static_cast<std::size_t>(6 + i)];
    return data;
}

bool SaveRunwayFile(const std::filesystem::path& path, const RunwayFileData& data) {
    return WriteFileWhole(path, WriteRunwayText(data));
}

std::optional<RunwayFileData> LoadRunwayFile(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestRunwayFile) return std::nullopt;
    const std::optional<std::string> text = ReadFileWhole(path);
    if (!text) return std::nullopt;
    return ReadRunwayText(*text);
}

}  // namespace rv5
