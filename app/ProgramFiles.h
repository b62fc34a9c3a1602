#pragma once

// The documents the program keeps beside itself in the program folder: the splash picture
// "OrvaneSplash.jpg" and the seven help topics "dezu01.hlp" to "dezu07.hlp" (rich text).
// They are our own; the start routine writes any that is missing, so a fresh folder works.

#include <QString>
#include <filesystem>

namespace rv5 {

inline constexpr const char* kSplashPictureName = "OrvaneSplash.jpg";
inline constexpr int kHelpTopicCount = 7;

// "dezu01.hlp" to "dezu07.hlp".
QString HelpTopicFileName(int topic);

// The captions of the help viewer's seven topic buttons.
QString HelpTopicCaption(int topic);

// Writes the splash picture and the help topics that are missing. A folder that cannot be
// written to is left alone: the windows then show no picture or say the topic is missing.
void InstallMissingProgramFiles(const std::filesystem::path& programFolder);

// The text of the user agreement.
QString LicenceText();

}  // namespace rv5
