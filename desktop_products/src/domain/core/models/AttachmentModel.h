#pragma once

// The attachments of one annotation, in display order, for QML. The model
// never creates, renames or deletes files: renaming changes the display name
// and removing takes an attachment out of the list. The newest attachment
// becomes the selected one. A file name is looked up in the Data folder only
// when it is a bare name; a "qrc:" path is used as it is, and any other text
// (a path, "..") names no file: it is listed, but cannot be shown. The Data
// folder is handed in by whoever holds the annotation (its annotation model,
// or the editor); until then a bare name names no file either. Lives on the
// thread of its annotation.

#include <QSet>
#include <QString>
#include <QUuid>
#include <QVector>

#include "domain/core/models/Attachment.h"
#include "domain/core/models/base/AbstractListModel.h"

class AttachmentModel : public AbstractListModel {
  Q_OBJECT

 public:
  enum ModelRole : int {
    Id = Qt::UserRole + 1,  // 257
    DisplayName,
    FileUrl,
    Type,
    FileExists,
  };

  explicit AttachmentModel(QObject* parent);

  // Appends and selects the attachment; an empty display name becomes
  // "Attachment <position>". Always true.
  bool appendExistingAttachment(const QString& fileName, const QString& displayName);
  void clear();
  // The folder the attachments' files lie in, ending with "/". A change
  // refreshes the rows' file URL and existence.
  void setDataFolder(const QString& dataFolder);
  const QString& dataFolder() const { return m_dataFolder; }

  const QVector<Attachment>& attachments() const { return m_attachments; }
  QSet<QString> attachmentFileNames() const;
  // Empty for an unknown id.
  QString attachmentFileName(const QUuid& id) const;
  // An unknown id changes nothing and logs an ERROR line.
  void renameAttachment(const QUuid& id, const QString& displayName);
  // An unknown id changes nothing and logs an ERROR line. Removing the
  // selected row selects the one before it, or the next one when it was the
  // first.
  void removeAttachment(const QUuid& id);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  // An existing file of an image type.
  Q_INVOKABLE bool canShowAttachment(int attachmentIndex) const;
  // The file URL as text; empty outside the list.
  Q_INVOKABLE QString filePath(int attachmentIndex) const;
  Q_INVOKABLE QString displayName(int attachmentIndex) const;

 private:
  int rowOf(const QUuid& id) const;
  // The file an attachment names; empty when its name may not be joined to
  // the Data folder or that folder is not known yet.
  QString fullPath(const QString& fileName) const;

  QVector<Attachment> m_attachments;
  QString m_dataFolder;
};
