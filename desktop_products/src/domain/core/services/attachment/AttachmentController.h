#pragma once

// The attachments of one annotation while it is being edited, and their
// files in the storage folder's Data folder. Each editable annotation makes
// its own controller over its own attachment model. The files an annotation
// takes over from another one are given copies of their own, so that the two
// annotations never share a file: deleting one's attachments cannot take the
// other's. Only bare names of the Data folder are ever read or written there.
// Main thread; copies run synchronously on the calling thread.

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QUuid>

#include "domain/core/ApplicationPaths.h"

class ApplicationSettings;
class AttachmentModel;
class NotificationService;

namespace application::mixpanel {
class MixpanelRecorder;
}

class AttachmentController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString lastImportPath READ lastImportPath WRITE setLastImportPath NOTIFY
                 lastImportPathChanged)

 public:
  // `model` is not owned and may be null; a deleted model counts as none.
  // The folder attachments were last taken from is kept in `settings`, and
  // the notices go to `notices`; both must outlive the controller. The files
  // are those of the Data folder of `settings`.
  AttachmentController(AttachmentModel* model, ApplicationSettings& settings,
                       NotificationService& notices,
                       application::mixpanel::MixpanelRecorder& usageEvents, QObject* parent);

  // The folder attachments were last taken from, as a file URL; the user's
  // Pictures folder before any.
  QString lastImportPath() const;
  // Stores the folder of `path` (the path itself when it is no file); an
  // empty path is ignored.
  void setLastImportPath(const QString& path);

  // Copies a supported image into the Data folder under a new name and lists
  // it, named after the file up to its first dot. False for an unsupported
  // file (nothing copied), and, with ADD_ANNOTATION_ATTACHMENT_FAILED, for an
  // invalid URL or a failed copy (nothing listed).
  Q_INVOKABLE bool addAttachment(QUrl filePath);
  // Trims and collapses the blanks of `newName`.
  Q_INVOKABLE void rename(QUuid attachmentId, QString newName);
  // Asks first; on YES the entry goes and its file is marked for deletion.
  Q_INVOKABLE void confirmRemove(QUuid attachmentId);
  Q_INVOKABLE void notifyMissingData();
  Q_INVOKABLE void notifyUnsupportedAttachmentType(QString filePath);

  // The files of removed attachments, to delete when the edit is saved.
  const QSet<QString>& attachmentsFilesForDeletion() const { return m_filesForDeletion; }
  // Deletes those files (the set stays).
  void finalizeAttachmentsDeletions();
  // Undoes the files of this edit: the copies added, and after a reuse every
  // file the model names. Files marked for deletion stay.
  void cancelAttachmentsModifications();

  // Replaces every attachment of the model by one that names a new copy of
  // its file ("ann_att_<new id>.<suffix>"), in the same order and with the
  // same display name; the originals stay. An attachment whose file cannot
  // be copied (a name that is no bare Data-folder name, a missing file, a
  // failed copy) keeps its display name with an empty file name, after an
  // ERROR line, and is then listed as missing.
  void applyReusedAttachments();

 private:
  // Copies the local file `sourcePath` into the Data folder under a new
  // attachment name, never over an existing file; the new name, or empty
  // after an ERROR line. A "qrc:" resource is not copied: empty.
  QString copyIntoDataFolder(const QString& sourcePath) const;

  QPointer<AttachmentModel> m_model;
  ApplicationSettings& m_settings;
  const application::paths::Folders m_folders;  // of m_settings, for the attachments' files
  NotificationService& m_notices;
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  QSet<QString> m_filesForDeletion;
  QSet<QString> m_addedFiles;
  bool m_reusedAttachmentsApplied = false;

 signals:
  void lastImportPathChanged();
};
