/*
 * Brings image files into the Data folder for one annotation under edit, lists them in its
 * attachment model and settles the files when the edit ends. New and reused attachments both go
 * through copyIntoDataFolder(), which gives each copy a fresh name. Removing an entry only marks
 * its file: finalizeAttachmentsDeletions() deletes the marked files for a saved edit, while
 * cancelAttachmentsModifications() deletes the copies the edit made. The model may disappear at
 * any time, so it is checked before each use.
 */
#include "domain/core/services/attachment/AttachmentController.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QStandardPaths>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <utility>

#include "Common/utils/Log.h"
#include "application/desktop_common/settings/ApplicationSettings.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileCopy.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/mixpanel/services/MixpanelRecorder.h"

using quarn::log::LogLevel;
namespace mixpanel = application::mixpanel;
using mixpanel::MixpanelEventType;
using mixpanel::MixpanelProperty;

namespace {

// The notice is composed first and shown afterwards, because its text has a placeholder that must
// be filled with the path.
void showAddFailed(NotificationService& notices, const QString& path) {
  NotificationData notice = notices.composeNotification(
      notification::Type::ERROR, notification::Code::ADD_ANNOTATION_ATTACHMENT_FAILED, 0);
  notice.message = notice.message.arg(QDir::toNativeSeparators(path));
  notices.show(notice);
}

// The size from the image's header: the image is not decoded.
void recordAttachedPhoto(mixpanel::MixpanelRecorder& usageEvents, const QUrl& url,
                         const QString& path) {
  const QSize size = QImageReader(path).size();
  // The values gather on one event over several photos: formats and sizes are appended and the
  // count grows by 1. Two photos leave a count of 2 and two size entries such as "4000x3000".
  const MixpanelEventType event = MixpanelEventType::ANNOTATION_MODE_EXITED;
  usageEvents.updateMixpanelEvent(event, MixpanelProperty::ATTACHED_PHOTO);
  usageEvents.updateMixpanelEvent(event, MixpanelProperty::ATTACHED_PHOTO_FORMATS,
                                  fileService::getFileExtension(url.toString()),
                                  mixpanel::ValueSetMethod::APPEND);
  usageEvents.updateMixpanelEvent(event, MixpanelProperty::NUMBER_OF_PHOTO_ATTACHMENTS, 1,
                                  mixpanel::ValueSetMethod::ADD);
  usageEvents.updateMixpanelEvent(event, MixpanelProperty::PHOTO_ATTACHMENT_SIZE,
                                  QString("%1x%2").arg(size.width()).arg(size.height()),
                                  mixpanel::ValueSetMethod::APPEND);
}

}  // namespace

// `usageEvents` is held by reference like the settings and the notices, so it too must outlive the
// controller.
AttachmentController::AttachmentController(AttachmentModel* model, ApplicationSettings& settings,
                                           NotificationService& notices,
                                           application::mixpanel::MixpanelRecorder& usageEvents,
                                           QObject* parent)
    : QObject(parent),
      m_model(model),
      m_settings(settings),
      m_folders(settings),
      m_notices(notices),
      m_usageEvents(usageEvents) {}

QString AttachmentController::lastImportPath() const {
  QString folder = m_settings.getLastAttachmentImportPath();
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
  }
  return QUrl::fromLocalFile(folder).toString();
}

void AttachmentController::setLastImportPath(const QString& path) {
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  // An existing "/photos/a.jpg" gives "/photos"; a folder, or a path where no file exists, is kept
  // as it is.
  const QString folder = info.isFile() ? info.absolutePath() : path;
  // A second photo from the same folder neither writes the setting nor signals.
  if (folder == m_settings.getLastAttachmentImportPath()) return;
  m_settings.setLastAttachmentImportPath(folder);
  emit lastImportPathChanged();
}

// The checks run in order of type, URL, image header and copy. The model and the usage record
// change only after the copy has succeeded, so a refusal leaves both as they were.
bool AttachmentController::addAttachment(QUrl filePath) {
  // Done before the checks, so a refused file moves the remembered folder too. A URL that is not a
  // local file gives an empty path, which is ignored.
  setLastImportPath(filePath.toLocalFile());
  // The type is judged from the URL text alone, without opening the file. This refusal is logged
  // but raises no notice here.
  if (Attachment::getType(filePath.toString()) != Attachment::IMAGE) {
    QUARN_LOG(LogLevel::ERROR) << "Unsupported attachment type for '"
                               << filePath.toString().toStdString() << "'.";
    return false;
  }
  const QString path = fileService::urlToPath(filePath);
  if (!filePath.isValid()) {
    QUARN_LOG(LogLevel::ERROR) << "Path '" << filePath.toString().toStdString() << "' is invalid.";
    showAddFailed(m_notices, path);
    return false;
  }
  // A file named like a photo that holds none would only ever show as broken.
  if (QFileInfo::exists(path) && !QImageReader(path).canRead()) {
    QUARN_LOG(LogLevel::ERROR) << "Attachment '" << path.toStdString() << "' is not a readable image.";
    showAddFailed(m_notices, path);
    return false;
  }
  QUARN_LOG(LogLevel::DEBUG) << "Append Attachment file: " << path.toStdString();
  // A missing file gets past the check above, which looks only at existing ones, and comes back
  // from here with an empty name.
  const QString name = copyIntoDataFolder(path);
  // An entry without a file would only ever show as missing.
  if (name.isEmpty() || !m_model) {
    // The copy succeeded but there is no model to list it. It is not yet in m_addedFiles, so a
    // later cancel would not find it and it has to go now.
    if (!name.isEmpty()) fileService::deleteDataFile(m_folders.dataFolder(), name);
    showAddFailed(m_notices, path);
    return false;
  }
  recordAttachedPhoto(m_usageEvents, filePath, path);
  // Remembered so that a cancelled edit can delete the copy.
  m_addedFiles.insert(name);
  m_model->appendExistingAttachment(name, QFileInfo(path).baseName());
  return true;
}

void AttachmentController::rename(QUuid attachmentId, QString newName) {
  if (m_model) m_model->renameAttachment(attachmentId, newName.simplified());
}

void AttachmentController::confirmRemove(QUuid attachmentId) {
  NotificationData notice = m_notices.composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_DELETE_ATTACHMENT, 0);
  // The answer may come after the controller or its model is gone. The guarded pointer turns null
  // then, and the callback does nothing.
  const QPointer<AttachmentController> self(this);
  notice.callbacks[notification::YES] = [self, attachmentId] {
    if (!self || !self->m_model) return;
    // The file name must be read before the entry is removed, since the id finds nothing
    // afterwards.
    self->m_filesForDeletion.insert(self->m_model->attachmentFileName(attachmentId));
    self->m_model->removeAttachment(attachmentId);
  };
  m_notices.show(notice);
}

void AttachmentController::notifyMissingData() {
  m_notices.showNotification(notification::Type::WARNING,
                             notification::Code::UNAVAILABLE_DATA_ITEM);
}

void AttachmentController::notifyUnsupportedAttachmentType(QString filePath) {
  NotificationData notice = m_notices.composeNotification(
      notification::Type::WARNING, notification::Code::UNSUPPORTED_ATTACHMENT_TYPE, 0);
  // Fills the placeholder with the lower-case suffix: "/x/scan.TIF" gives "tif".
  notice.message = notice.message.arg(QFileInfo(filePath).suffix().toLower());
  m_notices.show(notice);
}

void AttachmentController::finalizeAttachmentsDeletions() {
  for (const QString& name : m_filesForDeletion)
    fileService::deleteDataFile(m_folders.dataFolder(), name);
}

void AttachmentController::cancelAttachmentsModifications() {
  // After a reuse the model names copies made during this edit, so they can go. Without one it may
  // name files of the saved annotation, which must stay. Empty names belong to attachments whose
  // copy failed.
  if (m_reusedAttachmentsApplied && m_model) {
    for (const QString& name : m_model->attachmentFileNames()) {
      if (!name.isEmpty()) fileService::deleteDataFile(m_folders.dataFolder(), name);
    }
  }
  // Also covers a photo that was added and then removed from the list in the same edit, as removal
  // does not take its name out of this set.
  for (const QString& name : m_addedFiles)
    fileService::deleteDataFile(m_folders.dataFolder(), name);
}

QString AttachmentController::copyIntoDataFolder(const QString& sourcePath) const {
  if (fileService::isQrcPath(sourcePath)) return QString();
  const QFileInfo source(sourcePath);
  // A new id with the source's own suffix, its case kept: "photo.JPG" becomes "ann_att_<id>.JPG".
  const QString name =
      fileService::buildAnnotationAttachmentFileName(QUuid::createUuid(), source.suffix());
  // The name is appended directly, so the folder path has to end with a slash.
  const QString destination = m_folders.dataFolder() + name;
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
  // Set even without a model, so the flag records the call and not its outcome.
  m_reusedAttachmentsApplied = true;
  if (!m_model) return;
  // The new entries are collected first, because appending to the model while walking its
  // attachments would change the list under the loop.
  QVector<std::pair<QString, QString>> copies;
  for (const Attachment& attachment : m_model->attachments()) {
    // A name that leaves the Data folder is refused there, with its own line.
    const QString source = fileService::dataFilePath(m_folders.dataFolder(), attachment.fileName());
    // A refused name still yields an entry, with an empty file name, so order and count stay the
    // same.
    copies.append(
        {source.isEmpty() ? QString() : copyIntoDataFolder(source), attachment.displayName()});
  }
  // Cleared only after the loop, which reads the names from the model.
  m_model->clear();
  for (const auto& [fileName, displayName] : copies) {
    m_model->appendExistingAttachment(fileName, displayName);
  }
}
