#pragma once

// The record behind one project card of the start page: what the card shows
// and the project's group values (farm, client, company, crop type, crop
// variety). It does not talk to storage; the dashboard builds cards from the
// stored project records and the project list model owns them. Main thread
// only.

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

class ProjectItem : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString id READ id CONSTANT)
  Q_PROPERTY(QString title READ title NOTIFY titleChanged)
  Q_PROPERTY(QString description READ description NOTIFY descriptionChanged)
  Q_PROPERTY(double fieldSize READ fieldSize CONSTANT)
  Q_PROPERTY(int numberOfAnnotations READ numberOfAnnotations CONSTANT)
  Q_PROPERTY(application::ProjectType projectType READ projectType CONSTANT)
  Q_PROPERTY(QString farm READ farm NOTIFY farmChanged)
  Q_PROPERTY(QString company READ company NOTIFY companyChanged)
  Q_PROPERTY(QString client READ client NOTIFY clientChanged)
  Q_PROPERTY(QString cropType READ cropType NOTIFY cropTypeChanged)
  Q_PROPERTY(QString cropVariety READ cropVariety NOTIFY cropVarietyChanged)
  Q_PROPERTY(bool isSupportedVersion READ isSupportedVersion CONSTANT)
  Q_PROPERTY(bool hasUnavailableDataItems READ hasUnavailableDataItems CONSTANT)

 public:
  // At most one value per group type; a type without an entry has no value.
  using Groups = QMap<application::ProjectGroupType, QString>;

  ProjectItem(const QString& title, const QString& id, const QDateTime& dateModified,
              const QString& description, const QString& imageSource, double fieldSize,
              int numberOfAnnotations, bool hasUnavailableDataItems,
              application::ProjectType projectType, application::ProjectVersion version);
  // The placeholder card: null texts and id, no date, no groups.
  explicit ProjectItem(QObject* parent);

  QString id() const { return m_id; }
  QString title() const { return m_title; }
  QString description() const { return m_description; }
  QString imageSource() const { return m_imageSource; }
  QDateTime dateModified() const { return m_dateModified; }
  double fieldSize() const { return m_fieldSize; }
  int numberOfAnnotations() const { return m_numberOfAnnotations; }
  application::ProjectType projectType() const { return m_projectType; }
  bool isSupportedVersion() const { return m_isSupportedVersion; }
  bool hasUnavailableDataItems() const { return m_hasUnavailableDataItems; }
  const Groups& groups() const { return m_groups; }

  // The stored value, or a null string for a type without one.
  QString groupValue(application::ProjectGroupType type) const;
  QString farm() const { return groupValue(application::ProjectGroupType::FARM); }
  QString client() const { return groupValue(application::ProjectGroupType::CLIENT); }
  QString company() const { return groupValue(application::ProjectGroupType::COMPANY); }
  QString cropType() const { return groupValue(application::ProjectGroupType::CROP_TYPE); }
  QString cropVariety() const { return groupValue(application::ProjectGroupType::CROP_VARIETY); }

  // False only for the placeholder card (a null id); an empty id is valid.
  bool isValid() const { return !m_id.isNull(); }

  // Each returns false and emits nothing when the value is unchanged.
  bool setTitle(const QString& title);
  bool setDescription(const QString& description);
  bool setDateModified(const QDateTime& dateModified);
  // False for NONE and for an equal value (a null and an empty text are
  // equal, so clearing a type that has no value changes nothing). An empty
  // value stays stored as such.
  bool setGroup(application::ProjectGroupType type, const QString& value);
  // Replaces the whole map, without signals.
  void setGroups(const Groups& groups);

 signals:
  void farmChanged();
  void companyChanged();
  void clientChanged();
  void cropTypeChanged();
  void cropVarietyChanged();
  void titleChanged();
  void dateModifiedChanged();
  void descriptionChanged();

 private:
  QString m_title;
  QString m_description;
  QString m_imageSource;
  QString m_id;
  Groups m_groups;
  QDateTime m_dateModified;
  double m_fieldSize = 0.0;
  int m_numberOfAnnotations = 0;
  application::ProjectType m_projectType = application::ProjectType::STORAGE_DOCUMENT;
  bool m_isSupportedVersion = false;
  bool m_hasUnavailableDataItems = false;
};

// The record behind one demo-dataset card; immutable.
class ProjectDemoItem : public QObject {
  Q_OBJECT

 public:
  ProjectDemoItem(const QString& title, const QString& link, const QString& description,
                  const QString& imageSource);

  QString title() const { return m_title; }
  QString description() const { return m_description; }
  QString imageSource() const { return m_imageSource; }
  QString link() const { return m_link; }

 private:
  QString m_title;
  QString m_description;
  QString m_imageSource;
  QString m_link;
};
