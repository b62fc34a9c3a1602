#pragma once

// The documents the program keeps beside itself in the program folder: the seven help topics
// "dezu01.hlp" to "dezu07.hlp" (rich text) and the licence text; the splash picture
// "OrvaneSplash.jpg" is drawn by the splash window's code. They are our own; the start
// routine writes any that is missing, so a fresh folder works.

#include <filesystem>
#include <string>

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

}  // namespace rv5
