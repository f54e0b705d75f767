#pragma once

// The process set-up that main does before the application object exists:
// the Vulkan driver, the C locale, the platform of a help request, and the
// launch line written to the log.

#include <QString>
#include <QStringList>

namespace launch {

// The Vulkan driver manifest shipped in the resource folder.
QString bundledVulkanDriverManifest();

// Points the Vulkan loader at `manifest` (VK_ICD_FILENAMES), with an INFO
// line, only when the file exists and the variable is not set: an absent
// manifest would hide the system's own drivers, and a value the user set
// wins.
void useVulkanDriverManifest(const QString& manifest);

// LC_ALL becomes "C" unless it is set already; the locale's text codec stays
// what it was, so that file names keep their encoding.
void useCLocaleKeepingTextCodec();

// Help asked for (-h, -?, --help, --help-all) with no display to connect to:
// QT_QPA_PLATFORM becomes "offscreen", so that the help is printed instead of
// the process ending on the missing display. A platform already chosen stays.
void useOffscreenPlatformForHelpWithoutDisplay(const QStringList& arguments);

// "Launching app with arguments: '...'": the arguments joined by blanks,
// with the value of "login::password" written as "***" in every spelling
// ("--login::password v", "--login::password=v", with one dash too).
QString launchLine(const QStringList& arguments);

}  // namespace launch
