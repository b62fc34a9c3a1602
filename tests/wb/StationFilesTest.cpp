/*
 * Round-trips the station file through a real folder on disk. One set of sample values is saved
 * and loaded back, and the loader is also pointed at a folder with nothing in it, where the
 * caller's defaults must come back. A save that fails must leave the earlier file readable. The
 * fixture gives each test its own empty folder, so no test sees another's files.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "wb/StationFiles.h"

namespace rv5 {
namespace {

class StationFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name together keep parallel runs, and tests of the same run,
        // out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rv5-station-files-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed never reached TearDown, and process ids are reused, so leftovers
        // go first; otherwise the test for missing files could find one.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

StationFileValues SampleStations() {
    StationFileValues values;
    values.basicOperatingWeightText = "7650";
    values.basicOperatingArmText = "279.8";
    values.seatStations = 6;
    values.baggageStations = 2;
    values.seatNames[1] = "Pilot";
    values.seatArmTexts[1] = "152.4";
    values.seatWeightTexts[1] = "190";
    // Quotes and brackets inside a name test the file's own quoting: a reader that stopped at the
    // first inner quote would return only part of it.
    values.seatNames[2] = "Seat \"2\" (aft)";
    values.baggageNames[2] = "Tail locker";
    values.baggageArmTexts[2] = "410";
    values.rampFuelText = "2400";
    values.taxiFuelText = "60";
    values.fuelBurnedText = "1200";
    return values;
}

TEST_F(StationFilesTest, SavedStationsLoadBackFromTheProgramFolder) {
    const auto& folder = folder_;
    const StationFileValues saved = SampleStations();
    ASSERT_TRUE(SaveStationFile(folder, saved, StationArmForm::Bare));
    const StationFileValues loaded = LoadStationFile(folder, StationFileValues{});
    EXPECT_EQ(loaded.basicOperatingWeightText, saved.basicOperatingWeightText);
    EXPECT_EQ(loaded.seatStations, 6);
    EXPECT_EQ(loaded.baggageStations, 2);
    EXPECT_EQ(loaded.seatNames[2], saved.seatNames[2]) << "a quoted name reads back whole";
    EXPECT_EQ(loaded.baggageNames[2], "Tail locker");
    EXPECT_EQ(loaded.fuelBurnedText, "1200");
}

TEST_F(StationFilesTest, MissingFilesKeepTheDefaultsAndAFailedSaveKeepsTheOldFile) {
    StationFileValues defaults = SampleStations();
    // Text that is no number shows that the default comes back untouched, not parsed or
    // reformatted.
    defaults.rampFuelText = "default ramp";
    EXPECT_EQ(LoadStationFile(folder_, defaults).rampFuelText, "default ramp") << "no station file yet";
    EXPECT_FALSE(LoadStationBackup(folder_, StationBackupValues{}).whole) << "no backup yet";

    ASSERT_TRUE(SaveStationFile(folder_, SampleStations(), StationArmForm::Quoted));
    const std::filesystem::path missingFolder = folder_ / "gone";
    EXPECT_FALSE(SaveStationFile(missingFolder, SampleStations(), StationArmForm::Bare))
        << "a folder that does not exist cannot take the file";
    // The empty defaults passed here prove that 2400 comes from the disk.
    EXPECT_EQ(LoadStationFile(folder_, StationFileValues{}).rampFuelText, "2400") << "the saved file is still whole";
}

}  // namespace
}  // namespace rv5
