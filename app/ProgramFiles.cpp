/*
 * Holds the help topics and the licence text as code and puts them, along with files from an
 * installed folder, into a program folder. The Install and Copy functions only fill gaps: a file
 * that exists is left alone, so a changed copy survives and a deleted one comes back at the next
 * call. WriteFilesAfresh turns such a gap-filling writer into a full rewrite by deleting the named
 * files first. A file that cannot be written is passed over, and only WriteFilesAfresh reports the
 * outcome.
 */
#include "app/ProgramFiles.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

namespace rv5 {

namespace {

// The topics in our rich-text subset (see files/RtfText.h).
constexpr std::array<const char*, kHelpTopicCount> kHelpTopics{
    R"({\rtf1\ansi{\fonttbl{\f0 Verdana;}}\fs28\b Quick Start\b0\fs20\par
\par
1. Choose the form from the menu bar: \b Takeoff\b0  or \b Landing\b0 .\par
2. Fill the rows of the panel: field elevation, runway heading, length and slope, altimeter setting, temperature, wind, and the weight.\par
3. Choose flaps, anti-ice, antiskid and attenuators, and the runway condition; give the contaminant depth in inches for water, slush and snow.\par
4. Click \b Go\b0 . The verdict stands in the box beside the runway condition, the results in the two boxes below.\par
\par
Each form holds three panels. The \b <<\b0  and \b >>\b0  buttons step between them; the window title shows the panel in use.\par
\par
\i The charts in this program are reconstructions. It is not for flight planning.\i0\par
})",
    R"({\rtf1\ansi\fs28\b Takeoff\b0\fs20\par
\par
The takeoff run checks every row first. Anything out of range is listed in red under "Please check the following:" and nothing is computed.\par
\par
With good inputs the program finds the highest weight the field length, the climb gradient and, when the SID or obstacle box is ticked, the required gradient allow, and shows the weight you entered when it is lower.\par
\par
Tick \b SID\b0  to give a required gradient (ft/Nm) up to an altitude; tick the obstacle box to give its height and distance. Their rows show only while the box is ticked.\par
\par
\b Use\b0 : the entered weight is carried to the landing form when you switch.\par
})",
    R"({\rtf1\ansi\fs28\b Landing\b0\fs20\par
\par
The landing panels take the same airport and weather rows as takeoff; rows 1 to 10 and the anti-ice choice are carried over when you switch forms.\par
\par
The results give the landing weight limits, the landing distance and the factored field length, the approach climb gradient and the speeds Vref and Vapp.\par
\par
For a contaminated runway choose the condition and, for water, slush or snow, the depth in inches.\par
})",
    R"({\rtf1\ansi\fs28\b Weights\b0\fs20\par
\par
Maximum ramp weight 12500 lb, maximum takeoff weight 12375 lb, maximum landing weight 11500 lb, maximum zero fuel weight 9300 lb.\par
\par
The takeoff charts reach down to 8500 lb and the landing charts to 8000 lb. Tick \b Use\b0  to compute at the weight in the weight row instead of the highest weight the charts allow.\par
})",
    R"({\rtf1\ansi\fs28\b Airports and Runway Files\b0\fs20\par
\par
\b File > Save\b0  keeps the airport box and the runway rows of the panel in use (elevation, heading, length, stopway, clearway, slope, and the SID and obstacle rows) in a runway file "*.a3c".\par
\par
\b File > Open\b0  reads such a file back into the panel in use. A file of any other kind changes nothing.\par
})",
    R"({\rtf1\ansi\fs28\b Units and Conventions\b0\fs20\par
\par
Feet, pounds, knots, degrees Celsius and percent. The altimeter setting is in inches of mercury, or in hectopascals when above 100.\par
\par
Runway slope: uphill positive. Wind: direction from which it blows, in degrees; speed in knots.\par
})",
    R"({\rtf1\ansi\fs28\b Settings\b0\fs20\par
\par
The program keeps the state of both forms, the panel in use and the window position in the settings file "Rid82i.ini" of your own program folder, which the program makes at its first start. It is written when you switch forms and when you leave the program, and read at start.\par
\par
A damaged settings file is read as far as it goes; the rest starts afresh.\par
})",
};

// Button captions; "&&" shows a single "&" on a button.
constexpr std::array<const char*, kHelpTopicCount> kHelpCaptions{"Quick Start",  "Takeoff", "Landing", "W && B",
                                                                 "Runway Files", "Units",   "Settings"};

}  // namespace

// Pads the number to two digits, so topic 3 gives "dezu03.hlp". The range is not checked here; the
// buffer has room for seven digits, and snprintf cuts off anything longer.
std::string HelpTopicFileName(int topic) {
    char name[16];
    std::snprintf(name, sizeof name, "dezu%02d.hlp", topic);
    return name;
}

// Topic 4 reads index 3, "W && B". Captions and topic texts are matched by position alone, so a
// new topic needs an entry at the same place in both arrays. A number out of range gives an empty
// string.
std::string HelpTopicCaption(int topic) {
    if (topic < 1 || topic > kHelpTopicCount) return {};
    return kHelpCaptions[static_cast<std::size_t>(topic - 1)];
}

void InstallMissingHelpTopics(const std::filesystem::path& programFolder) {
    std::error_code error;
    for (int topic = 1; topic <= kHelpTopicCount; ++topic) {
        const std::filesystem::path file = programFolder / HelpTopicFileName(topic);
        // With an error code, exists does not throw; when the check itself fails it returns false
        // and the write is tried.
        if (std::filesystem::exists(file, error)) continue;
        // Binary mode keeps the line feeds as they stand in the text, with no carriage returns
        // added on Windows. Opening does not create the folder, so it must exist already; a file
        // that does not open is skipped and the loop goes on.
        std::ofstream out(file, std::ios::binary);
        if (out) out << kHelpTopics[static_cast<std::size_t>(topic - 1)];
    }
}

void InstallMissingLicenceText(const std::filesystem::path& programFolder) {
    std::error_code error;
    const std::filesystem::path file = programFolder / kLicenceFileName;
    if (std::filesystem::exists(file, error)) return;
    std::ofstream out(file, std::ios::binary);
    // LicenceText ends without a line break, so the file gets one here.
    if (out) out << LicenceText() << '\n';
}

void CopyMissingFiles(const std::filesystem::path& programFolder, const std::filesystem::path& installedFolder,
                      const std::vector<std::string>& names) {
    // An empty folder joined to a name is just the name, which would be looked up in the current
    // directory.
    if (installedFolder.empty()) return;
    for (const std::string& name : names) {
        std::error_code error;
        const std::filesystem::path target = programFolder / name;
        if (std::filesystem::exists(target, error)) continue;
        // The installed files are read-only; the user's copies are theirs to change.
        if (std::filesystem::copy_file(installedFolder / name, target, error)) {
            // Adds the owner's write permission and leaves the others as they are. A name absent
            // from the installed folder makes copy_file return false and never gets here.
            std::filesystem::permissions(target, std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, error);
        }
    }
}

std::string LicenceText() {
    return std::string(
        "RV-5 performance calculator: license and terms of use\n"
        "\n"
        "1. This program answers takeoff, landing and weight-and-balance questions for one type "
        "of light jet from charts held as code. Most of the chart data are reconstructions, not "
        "the aircraft's approved flight manual data.\n"
        "\n"
        "2. The program is not for flight planning. Its results do not replace the approved "
        "flight manual, the operator's procedures or the pilot's judgement. The pilot in command "
        "remains responsible for every decision.\n"
        "\n"
        "3. The program is provided as it is, without warranty of any kind. The authors are not "
        "liable for any loss or damage arising from its use.\n"
        "\n"
        "4. You may use and copy the program for training and study.\n"
        "\n"
        "By clicking OK you accept these terms.");
}

// Removing comes first because writers such as InstallMissingLicenceText leave an existing file
// alone. A file that writeMissing creates but names omits is neither removed nor checked.
// writeMissing must hold a function, since calling an empty one throws.
bool WriteFilesAfresh(const std::filesystem::path& folder, const std::vector<std::string>& names,
                      const std::function<void(const std::filesystem::path&)>& writeMissing) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const std::string& name : names) std::filesystem::remove(folder / name, error);
    writeMissing(folder);
    // Looks at whether each file is there, not at its contents; an empty list of names gives true.
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return std::filesystem::exists(folder / name, error); });
}

}  // namespace rv5
