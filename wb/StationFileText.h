#pragma once

// The station file "WBconfig.txt" and its backup "newWBbackup.txt" as texts. Both hold one
// value a line, each line ended by CR LF; a text is written between double quotes, a number
// bare, and a reader takes a quoted line and a bare one alike.
//
//   "8000"             B.O.W. (the station file: 109 lines; the backup: 72)
//   "281"              its arm
//   ...
//   "Pilot"            a station name
//   135.2              a station arm, bare as the form writes it ("135.2" from the
//   ...                configuration window)
//   3                  seats in use
//   2                  baggage areas in use
//
// A double quote inside a text is written twice ("a ""b"" c") and reads back as one; a line
// break inside a text is written as a blank, so that no text can run into the next line.
// Reading goes as far as the text goes: a line that is missing, and a count or arm that does
// not read as a number, leave the value given as the default.

#include <optional>
#include <string>
#include <string_view>

#include "common/OneBased.h"
#include "engine/ProgramState.h"
#include "wb/WeightBalanceRecords.h"

namespace rv5 {

// The 109 values of the station file, in the form the weight-and-balance form's boxes and
// labels hold them.
struct StationFileValues {
    std::string basicOperatingWeightText;
    std::string basicOperatingArmText;
    OneBased<std::string, kMaxSeatStations> seatWeightTexts;
    OneBased<std::string, kMaxSeatStations> seatNames;
    OneBased<std::string, kMaxSeatStations> seatArmTexts;
    OneBased<std::string, kMaxBaggageStations> baggageWeightTexts;
    OneBased<std::string, kMaxBaggageStations> baggageNames;
    OneBased<std::string, kMaxBaggageStations> baggageArmTexts;
    std::string rampFuelText;
    std::string taxiFuelText;
    std::string fuelBurnedText;
    int seatStations = 1;     // 1 .. 24
    int baggageStations = 1;  // 1 .. 10
};

// How the arms are written: bare numbers by the weight-and-balance form, quoted box texts by
// the station configuration window.
enum class StationArmForm { Bare, Quoted };

constexpr int kStationFileLineCount = 109;
constexpr int kStationBackupLineCount = 72;

std::string WriteStationFileText(const StationFileValues& values, StationArmForm armForm);

// Counts are read as numbers, rounded to whole ones (halves to the even neighbour) and held
// to 1 .. 24 seats and 1 .. 10 baggage areas.
StationFileValues ReadStationFileText(std::string_view text, const StationFileValues& defaults);

// The station definitions of the configuration window's backup: the texts of its boxes.
struct StationBackupValues {
    std::string basicOperatingWeightText;
    std::string basicOperatingArmText;
    std::string seatCountText;
    std::string baggageCountText;
    OneBased<std::string, kMaxSeatStations> seatNames;
    OneBased<std::string, kMaxSeatStations> seatArmTexts;
    OneBased<std::string, kMaxBaggageStations> baggageNames;
    OneBased<std::string, kMaxBaggageStations> baggageArmTexts;
};

std::string WriteStationBackupText(const StationBackupValues& values);

struct StationBackupReading {
    StationBackupValues values;  // the defaults, overwritten line by line as far as the text goes
    bool whole = false;          // all 72 lines were there: anything less is no backup to retrieve
};

// The count lines are held as the station file's counts are; a count line that is not a
// number keeps the default text.
StationBackupReading ReadStationBackupText(std::string_view text, const StationBackupValues& defaults);

// The station count a text gives: its number rounded to a whole one, halves to the even
// neighbour, held to 1 .. maxCount; nothing when the text is not wholly a number.
std::optional<int> StationCountFromText(std::string_view text, int maxCount);

// The configuration window's rule for a count box at Save and at Create a Backup File: an
// empty box, or one that is not a number, becomes "1"; above maxCount it becomes maxCount,
// below 1 it becomes "1"; the count is then the box's number rounded, halves to even.
int ApplyStationCountRule(std::string& countText, int maxCount);

// Whether a station name or box text is stored exactly as it stands: no double quote and no
// line break. The configuration window refuses a name that is not; the writers would keep
// the file whole anyway, but change the name.
bool IsStorableStationText(std::string_view text);

// The arms and counts of a station file put into the loading: an arm that is not wholly a
// number keeps the arm the loading had; names go into the stations as they are.
void ApplyStationFileToLoading(const StationFileValues& values, WeightBalanceLoading& loading,
                               WeightBalanceLoadingExtra& extra);

// The station file's values for the form's boxes and the loading's arms and counts, with the
// arms as bare numbers in general form.
StationFileValues StationFileArmsFromLoading(StationFileValues values, const WeightBalanceLoading& loading,
                                             const WeightBalanceLoadingExtra& extra);

}  // namespace rv5
