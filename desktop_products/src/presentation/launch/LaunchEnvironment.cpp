/*
 * Prepares the process environment through variables that the Vulkan loader, the locale set-up and
 * Qt's platform choice read when they start, so the setters have to run before those do. Each
 * setter leaves alone a variable that is already set. The launch line is built apart from them and
 * passes through the masking helper before its arguments are joined.
 */
#include "presentation/launch/LaunchEnvironment.h"

#include <QFileInfo>
#include <QTextCodec>

#include <algorithm>

#include "Common/utils/Log.h"
#include "Common/utils/ResourcePaths.h"
#include "domain/login/helpers/CommandLineOptionsHelper.h"

namespace launch {

QString bundledVulkanDriverManifest() {
  return QString::fromStdString(quarn::utils::vulkanResourcePath()) +
         QStringLiteral("/icd.d/MoltenVK_icd.json");
}

void useVulkanDriverManifest(const QString& manifest) {
  if (qEnvironmentVariableIsSet("VK_ICD_FILENAMES") || !QFileInfo(manifest).isFile()) return;
  qputenv("VK_ICD_FILENAMES", QFile::encodeName(manifest));
  QUARN_LOG(quarn::log::LogLevel::INFO) << "Setting icd filename to " << manifest.toStdString();
}

void useCLocaleKeepingTextCodec() {
  // Fetched before LC_ALL changes and then set explicitly, so that later lookups return this codec
  // instead of one derived from "C".
  QTextCodec* codec = QTextCodec::codecForLocale();
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "C");
  QTextCodec::setCodecForLocale(codec);
}

void useOffscreenPlatformForHelpWithoutDisplay(const QStringList& arguments) {
  // An empty DISPLAY counts as no display, but an empty QT_QPA_PLATFORM counts as chosen.
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
      !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
    return;
  const QStringList helpWords{"-h", "-?", "--help", "--help-all"};
  const bool help = std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
    return helpWords.contains(argument);
  });
  if (help) qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString launchLine(const QStringList& arguments) {
  return QStringLiteral("Launching app with arguments: '%1'")
      .arg(login::helpers::CommandLineOptionsHelper::maskedArguments(arguments).join(' '));
}

}  // namespace launch
