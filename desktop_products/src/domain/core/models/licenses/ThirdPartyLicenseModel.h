#pragma once

// The open-source components the application relies on, for the
// acknowledgements page: name, website and licence text of each. Read once
// from the compiled-in resources, one XML file (root element "license" with
// "name" and "website") and one Latin-1 text file of the same base name per
// component; a component whose files are broken is logged and left out.
// Read-only afterwards. Main thread only.

#include <QAbstractListModel>
#include <QString>
#include <QVector>

class ThirdPartyLicenseModel : public QAbstractListModel {
  Q_OBJECT

 public:
  enum ModelRole : int { Name = Qt::UserRole + 1, WebsiteUrl, License };

  // `folder` is the resource folder of the component files; tests give
  // their own.
  explicit ThirdPartyLicenseModel(QObject* parent,
                                  const QString& folder = QStringLiteral(":/license_3rdparty/"));

  // Fills the list, in file-name order (case-blind), without model signals:
  // called before any view binds.
  void initialize();

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  bool isIndexValid(const QModelIndex& index) const;

 private:
  struct Entry {
    QString name;
    QString license;
    QString websiteUrl;
  };

  QString m_folder;
  QVector<Entry> m_entries;
};
