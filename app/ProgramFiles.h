#pragma once

// The documents of the program folder: the seven help topics "dezu01.hlp" to "dezu07.hlp"
// (rich text) and the licence text "License.txt"; the splash picture "OrvaneSplash.jpg" is
// drawn by the splash window's code. They are our own. The build writes them beside the
// program, read-only once installed; the start routine copies any that is missing into the
// user's program folder and writes from the program itself what is not there either, so a
// fresh folder always works.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace rv5 {

inline constexpr int kHelpTopicCount = 7;

// "dezu01.hlp" to "dezu07.hlp".
std::string HelpTopicFileName(int topic);

// The captions of the help viewer's seven topic buttons.
std::string HelpTopicCaption(int topic);

// Writes the help topics that are missing. A folder that cannot be written to is left
// alone: the viewer then says the topic is missing.
void InstallMissingHelpTopics(const std::filesystem::path& programFolder);

// The text of the user agreement.
std::string LicenceText();

inline constexpr const char* kLicenceFileName = "License.txt";

// Writes the licence text file when it is missing.
void InstallMissingLicenceText(const std::filesystem::path& programFolder);

// Copies each of `names` that `programFolder` lacks from `installedFolder`. A file that is
// not there, or that cannot be copied, is left missing; what the folder holds is never replaced.
void CopyMissingFiles(const std::filesystem::path& programFolder, const std::filesystem::path& installedFolder,
                      const std::vector<std::string>& names);

// Writes `names` into `folder` afresh (so that a changed text reaches the build): creates the
// folder, removes the files, lets `writeMissing` write what is missing, and tells whether every
// one of them is there.
bool WriteFilesAfresh(const std::filesystem::path& folder, const std::vector<std::string>& names,
                      const std::function<void(const std::filesystem::path&)>& writeMissing);

}  // namespace rv5
