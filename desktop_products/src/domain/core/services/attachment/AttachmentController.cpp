#include "domain/core/services/attachment/AttachmentController.h"

#include <QFileInfo>
#include <QUuid>
#include <QVector>

#include <utility>

#include "Common/utils/Log.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileService.h"

using quarn::log::LogLevel;

AttachmentController::AttachmentController(AttachmentModel* model, QObject* parent)
    : QObject(parent), m_model(model) {}

QString AttachmentController::copyIntoDataFolder(const QString& sourcePath) const {
  if (fileService::isQrcPath(sourcePath)) return QString();
  const QFileInfo source(sourcePath);
  const QString name =
      fileService::buildAnnotationAttachmentFileName(QUuid::createUuid(), source.suffix());
  const QString destination = application::paths::dataFolder() + name;
  // The copy succeeds without copying anything for a missing source, which
  // would leave a name of no file.
  const bool copied =
      source.isFile() && fileService::copyFileOrFolder(source.absoluteFilePath(), destination,
                                                       fileService::ExistingFileHandling::FAIL,
                                                       nullptr) == application::Result::SUCCESS;
  if (!copied) {
    QUARN_LOG(LogLevel::ERROR) << "Append Attachment: Failed to copy " << sourcePath.toStdString()
                               << " to " << destination.toStdString();
    return QString();
  }
  return name;
}

void AttachmentController::applyReusedAttachments() {
  if (!m_model) return;
  QVector<std::pair<QString, QString>> copies;
  for (const Attachment& attachment : m_model->attachments()) {
    // A name that leaves the Data folder is refused there, with its own line.
    const QString source = fileService::dataFilePath(attachment.fileName());
    copies.append(
        {source.isEmpty() ? QString() : copyIntoDataFolder(source), attachment.displayName()});
  }
  m_model->clear();
  for (const auto& [fileName, displayName] : copies) {
    m_model->appendExistingAttachment(fileName, displayName);
  }
}
