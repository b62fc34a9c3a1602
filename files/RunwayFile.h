#pragma once

// Runway input files "*.a3c": what one panel needs of a runway, kept for the next time.
// Eleven lines, each a text in double quotes: the airport box, then input rows 1 to 6
// (field elevation, heading, length, stopway, clearway, slope) and rows 11 to 14 (SID
// gradient and altitude, obstacle height and distance). Plain C++.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "common/OneBased.h"

namespace rv5 {

struct RunwayFileData {
    std::string airportText;
    OneBased<std::string, 6> rows1To6;
    OneBased<std::string, 4> rows11To14;
};

// The file's text, eleven quoted lines each ended by CR LF.
std::string WriteRunwayText(const RunwayFileData& data);

// The runway read from `text`, or nothing when the text is not eleven quoted lines
// (CR LF or LF line ends, blank lines after the eleventh allowed).
std::optional<RunwayFileData> ReadRunwayText(std::string_view text);

// Whole-file versions. Writing goes through a temporary file and a rename; reading refuses
// a file larger than any runway file could be.
bool SaveRunwayFile(const std::filesystem::path& path, const RunwayFileData& data);
std::optional<RunwayFileData> LoadRunwayFile(const std::filesystem::path& path);

}  // namespace rv5
