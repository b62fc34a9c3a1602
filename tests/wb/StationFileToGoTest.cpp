#include <gtest/gtest.h>

#include <string>

#include "engine/ProgramState.h"
#include "wb/StationFileText.h"
#include "wb/WeightBalanceRun.h"

namespace rv5 {
namespace {

// A visit of the form: the station file read into the boxes and the loading, then "Go", then
// the file written back as the form leaves, and read again on the next visit.
TEST(StationFileToGo, AVisitOfTheForm) {
    StationFileValues file;
    file.basicOperatingWeightText = "8000";
    file.basicOperatingArmText = "281";
    file.seatWeightTexts[1] = "170";
    file.seatWeightTexts[2] = "170";
    file.seatArmTexts[1] = "142";
    file.seatArmTexts[2] = "142";
    file.baggageWeightTexts[1] = "100";
    file.baggageArmTexts[1] = "360";
    file.rampFuelText = "3000";
    file.taxiFuelText = "100";
    file.fuelBurnedText = "1500";
    file.seatStations = 2;
    file.baggageStations = 1;
    const std::string onDisk = WriteStationFileText(file, StationArmForm::Quoted);

    ProgramState state;
    WeightBalanceLoadingExtra extra;
    const StationFileValues read = ReadStationFileText(onDisk, StationFileValues{});
    ApplyStationFileToLoading(read, state.wbLoading, extra);
    WeightBalanceFormState form;
    form.basicOperatingWeightText = read.basicOperatingWeightText;
    form.basicOperatingArmText = read.basicOperatingArmText;
    form.seatWeightTexts = read.seatWeightTexts;
    form.baggageWeightTexts = read.baggageWeightTexts;
    form.rampFuelText = read.rampFuelText;
    form.taxiFuelText = read.taxiFuelText;
    form.fuelBurnedText = read.fuelBurnedText;

    const WeightBalanceRunResult result = RunWeightBalance(state, extra, form);
    ASSERT_TRUE(result.computed);
    EXPECT_EQ(result.takeoff.weightText, "11340");
    EXPECT_EQ(result.takeoff.cgText, "279.4");
    EXPECT_EQ(TakeHandOverWeightText(extra, true), "11340");

    // Leaving: the form writes its boxes and the loading's arms (bare) back.
    StationFileValues leaving = read;
    leaving.seatWeightTexts = form.seatWeightTexts;
    leaving = StationFileArmsFromLoading(leaving, state.wbLoading, extra);
    const std::string written = WriteStationFileText(leaving, StationArmForm::Bare);

    ProgramState nextVisit;
    WeightBalanceLoadingExtra nextExtra;
    ApplyStationFileToLoading(ReadStationFileText(written, StationFileValues{}), nextVisit.wbLoading, nextExtra);
    EXPECT_EQ(nextVisit.wbLoading.SeatStations[2].Arm, 142);
    EXPECT_EQ(nextVisit.wbLoading.BaggageStations[1].Arm, 360);
    EXPECT_EQ(nextExtra.SeatStations, 2);
    EXPECT_EQ(nextExtra.BaggageStations, 1);
}

}  // namespace
}  // namespace rv5
