/*
 * Converts between stored, shifted lines and records of text fields, and finds files whatever the
 * case of their names. StoreRecordLine refuses what SplitStoredLine would drop or take for a
 * separator, so a line it returns reads back as the same fields.
 */
#include "airports/AirportFiles.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace rv5 {

FieldRecord SplitStoredLine(std::string_view storedLine, DataFileKind kind) {
    const int lastField = FieldCountOf(kind);
    FieldRecord record(static_cast<std::size_t>(lastField) + 1);
    int field = 1;
    std::string gathered;
    for (const char stored : storedLine) {
        // Without the unsigned cast, accented letters would turn negative where char is signed and
        // be dropped below. A stored '2' (50) becomes 44, the comma.
        const int code = static_cast<unsigned char>(stored) - DataFileShift;
        if (code == ',') {
            record[static_cast<std::size_t>(field)] = std::move(gathered);
            gathered.clear();
            // The number stops at the last field, so a surplus comma overwrites it: with 24
            // commas, field 23 of an airport record holds the 24th text.
            if (field < lastField) ++field;
            continue;
        }
        if (code < 32) continue;
        if (code == '\'' && kind == DataFileKind::Runway) continue;
        gathered.push_back(static_cast<char>(code));
    }
    return record;
}

std::optional<std::string> StoreRecordLine(const FieldRecord& record, DataFileKind kind) {
    const int fieldCount = FieldCountOf(kind);
    std::string stored;
    for (int field = 1; field <= fieldCount; ++field) {
        const std::string empty;
        // Fields beyond the end of a short record are written as empty, which keeps the comma
        // count right.
        const std::string& text =
            static_cast<std::size_t>(field) < record.size() ? record[static_cast<std::size_t>(field)] : empty;
        for (const char c : text) {
            const int code = static_cast<unsigned char>(c);
            if (code < 32 || code == ',') return std::nullopt;
            if (code == '\'' && kind == DataFileKind::Runway) return std::nullopt;
            // Code 249 becomes 255 and fits; 250 would wrap round.
            if (code + DataFileShift > 255) return std::nullopt;
            stored.push_back(static_cast<char>(code + DataFileShift));
        }
        stored.push_back(static_cast<char>(',' + DataFileShift));
    }
    stored += "\r\n";
    return stored;
}

std::optional<std::filesystem::path> FindFileNoCase(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    const std::filesystem::path exact = folder / std::string(name);
    if (std::filesystem::is_regular_file(exact, error)) return exact;
    const auto lower = [](std::string_view text) {
        std::string result(text);
        std::transform(result.begin(), result.end(), result.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return result;
    };
    const std::string wanted = lower(name);
    std::filesystem::directory_iterator it(folder, error);
    if (error) return std::nullopt;
    for (const auto& entry : it) {
        // A folder of the wanted name does not end the search.
        if (lower(entry.path().filename().string()) != wanted) continue;
        if (entry.is_regular_file(error)) return entry.path();
    }
    return std::nullopt;
}

}  // namespace rv5
