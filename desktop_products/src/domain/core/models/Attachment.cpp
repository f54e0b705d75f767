/*
 * Builds attachment values whose type is settled once, from the file name, at construction.
 */
#include "domain/core/models/Attachment.h"

#include <QFileInfo>

#include "application/desktop_common/qml/FileExtensionHelper.h"

Attachment::Attachment(const QString& fileName, const QString& displayName)
    : m_id(QUuid::createUuid()),
      m_fileName(fileName),
      m_displayName(displayName),
      m_type(getType(fileName)) {}

// Goes by the name: a supported image extension gives IMAGE, all others UNSUPPORTED.
Attachment::Type Attachment::getType(const QString& fileName) {
  return FileExtensionHelper::isSupportedFile(FileExtensionHelper::Extension::ATTACHMENT_IMAGE,
                                              QFileInfo(fileName))
             ? IMAGE
             : UNSUPPORTED;
}
