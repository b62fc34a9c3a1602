/*
 * Checks the stored form of airport and runway records in both directions, and the search for the
 * files by name. Test lines are written as plain comma-separated text and encoded by Stored, since
 * the functions under test work on stored bytes. Fields are numbered from 1, so a record has one
 * element more than its kind has fields. The two kinds of file share the format but differ in what
 * they keep, which is why the kind goes along with the calls.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "airports/AirportFiles.h"
#include "airports/AirportLookup.h"
#include "tests/airports/AirportTestData.h"

namespace rv5 {
namespace {

using testing::Stored;

// `plainLine` is the text before it is stored; `field` is the number of the one field compared.
struct SplitCase {
    const char* covers;
    DataFileKind kind;
    std::string plainLine;
    int field;
    std::string expected;
};

TEST(AirportFilesTest, SplitsStoredLinesIntoFields) {
    // Two fields more than the 23 that an airport record holds. Fields 24 and 25 overwrite field
    // 23 in turn, so it ends up as "25".
    const std::string fields25 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,";
    const SplitCase cases[] = {
        {"first field of a line", DataFileKind::Airport, "a,b,c,", 1, "a"},
        {"third field", DataFileKind::Airport, "a,b,c,", 3, "c"},
        {"field a short line lacks stays empty", DataFileKind::Airport, "a,b,c,", 4, ""},
        {"surplus fields land in the last field (its last one)", DataFileKind::Airport, fields25, 23, "25"},
        {"apostrophe kept in the airport file", DataFileKind::Airport, "x,k,ID,d,s,,c,O'Hare Intl,", 8, "O'Hare Intl"},
        {"apostrophe dropped in the runway file", DataFileKind::Runway, "k,8000,100,ASPH,1'3,", 5, "13"},
        {"tab inside a field dropped", DataFileKind::Airport, "a,b\tc,", 2, "bc"},
        {"Latin-1 letter kept as its byte", DataFileKind::Airport,
         "a,Z\xE9"
         "rich,",
         2,
         "Z\xE9"
         "rich"},
        {"text after the last comma belongs to no field", DataFileKind::Airport, "a,b,tail", 3, ""},
    };
    for (const SplitCase& c : cases) {
        std::string stored = Stored({c.plainLine});
        // Takes off the two bytes of the line end, CR LF, because SplitStoredLine is given a line
        // without it.
        stored.resize(stored.size() - 2);
        const FieldRecord record = SplitStoredLine(stored, c.kind);
        // Must hold before the indexing below; a record has its full size even when the line has
        // fewer fields.
        ASSERT_EQ(record.size(), static_cast<std::size_t>(FieldCountOf(c.kind)) + 1) << c.covers;
        EXPECT_EQ(record[static_cast<std::size_t>(c.field)], c.expected) << c.covers;
    }
}

TEST(AirportFilesTest, TextAfterTheLastCommaNeverShiftsTheNextRecord) {
    const std::string bytes = Stored({"x,K1,AAA,unterminated tail", "x,K2,BBB,"});
    std::vector<FieldRecord> records;
    // Returning true asks for the next record.
    ForEachStoredRecord(bytes, DataFileKind::Airport, [&](FieldRecord&& r) {
        records.push_back(std::move(r));
        return true;
    });
    ASSERT_EQ(records.size(), 2u);
    // Had the unterminated tail been carried over, it would have become part of this field or
    // pushed "BBB" out of field 3.
    EXPECT_EQ(records[1][1], "x");
    EXPECT_EQ(records[1][3], "BBB");
}

struct StoreCase {
    const char* covers;
    DataFileKind kind;
    std::string field;
    bool storable;
};

TEST(AirportFilesTest, StoresOnlyWhatReadsBackTheSame) {
    const StoreCase cases[] = {
        {"plain text", DataFileKind::Airport, "Aspen-Pitkin", true},
        {"apostrophe in an airport name", DataFileKind::Airport, "O'Hare", true},
        {"apostrophe in a runway field would be lost", DataFileKind::Runway, "1'3", false},
        {"comma would split the field", DataFileKind::Airport, "Aspen, CO", false},
        {"line break would split the record", DataFileKind::Airport, "a\nb", false},
        {"highest byte would not fit after the shift", DataFileKind::Airport, "\xFF", false},
        {"empty field", DataFileKind::Runway, "", true},
    };
    for (const StoreCase& c : cases) {
        // The tested text goes into field 2 and a known word into the last field, so a field lost
        // or split in between shows up when the record is read back.
        FieldRecord record(static_cast<std::size_t>(FieldCountOf(c.kind)) + 1);
        record[2] = c.field;
        record[static_cast<std::size_t>(FieldCountOf(c.kind))] = "last";
        const auto stored = StoreRecordLine(record, c.kind);
        ASSERT_EQ(stored.has_value(), c.storable) << c.covers;
        // A refused record has no line to read back.
        if (!stored) continue;
        ASSERT_EQ(stored->substr(stored->size() - 2), "\r\n") << c.covers;
        const FieldRecord back = SplitStoredLine(std::string_view(*stored).substr(0, stored->size() - 2), c.kind);
        EXPECT_EQ(back, record) << c.covers;
    }
}

TEST(AirportFilesTest, FindsProgramFilesWithoutRegardToCase) {
    // The process number keeps test runs at the same time apart; the folder is cleared first in
    // case an earlier process with the same number left one behind.
    const auto folder = std::filesystem::temp_directory_path() / ("rv5-airport-files-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of the statement, so the file is written and
    // closed before the search.
    std::ofstream(folder / "dvbhp1.hlp") << "x";
    const auto found = FindFileNoCase(folder, kAirportFileName);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->filename(), "dvbhp1.hlp");
    EXPECT_FALSE(FindFileNoCase(folder, kRunwayFileName).has_value());
    // A folder that does not exist gives an empty result, not an exception.
    EXPECT_FALSE(FindFileNoCase(folder / "missing", kRunwayFileName).has_value());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace rv5
