/*
 * Starts the program on a fresh folder and then looks up KASE there, so finding the elevation 7820
 * shows that Main put a usable airport database in place, edition number file included.
 */
#include <gtest/gtest.h>

#include "airports/AirportLookup.h"
#include "app/ProgramShell.h"
#include "tests/app/WindowTestSupport.h"

namespace rv5 {
namespace {

TEST(AirportDatabaseStartTest, AFreshProgramFolderGetsTheShippedDatabase) {
    testing::EnsureApplication();
    testing::TemporaryProgramFolder folder;
    ProgramShell shell;
    shell.Main(folder.path());
    AirportLookup lookup;
    FirstSearch(lookup, folder.path(), "KASE");
    EXPECT_FALSE(lookup.DatabaseMissing);
    EXPECT_EQ(lookup.AirportNotFound, 0);
    EXPECT_EQ(lookup.AirportField(13), "7820");
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "DBdatumc.txt"));
}

}  // namespace
}  // namespace rv5
