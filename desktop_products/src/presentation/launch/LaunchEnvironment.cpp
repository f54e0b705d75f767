#include "presentation/launch/LaunchEnvironment.h"

#include <QFileInfo>
#include <QTextCodec>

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
  QTextCodec* codec = QTextCodec::codecForLocale();
  if (!qEnvironmentVariableIsSet("LC_ALL")) qputenv("LC_ALL", "C");
  QTextCodec::setCodecForLocale(codec);
}

QString launchLine(const QStringList& arguments) {
  return QStringLiteral("Launching app with arguments: '%1'")
      .arg(login::helpers::CommandLineOptionsHelper::maskedArguments(arguments).join(' '));
}

}  // namespace launch
