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
#include <QString>

class AttachmentModel;

class AttachmentController : public QObject {
  Q_OBJECT

 public:
  // `model` is not owned and may be null; a deleted model counts as none.
  AttachmentController(AttachmentModel* model, QObject* parent);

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
};
