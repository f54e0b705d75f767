#pragma once

// Everything the start page binds to while it is on screen: the project
// cards with their filtered view, one list of group values per group type,
// one card view per shown group section, the demo datasets, the grouping and
// sorting menus and three collapsed flags. It keeps no project data of its
// own; it wires the models together, applies the grouping and sort option
// kept in the DashboardSettings it is given (every read goes there, every
// change is written there first; they outlive the backend) and saves each change of a group list's
// order at once. One per visit of the start page; main thread only.

#include <QAbstractItemModel>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/dashboard/ProjectDemoItemModel.h"
#include "domain/dashboard/ProjectFilterModels.h"
#include "domain/dashboard/ProjectGroupModel.h"
#include "domain/dashboard/ProjectItemModel.h"

class DashboardSettings;

class DashboardBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(ProjectItemModel* projectsModel READ projectsModel CONSTANT)
  Q_PROPERTY(QAbstractItemModel* projectsFilterModel READ projectsFilterModel CONSTANT)
  Q_PROPERTY(ProjectGroupModel* projectsCropTypeModel READ projectsCropTypeModel CONSTANT)
  Q_PROPERTY(ProjectGroupModel* projectsCropVarietyModel READ projectsCropVarietyModel CONSTANT)
  Q_PROPERTY(ProjectGroupModel* projectsFarmModel READ projectsFarmModel CONSTANT)
  Q_PROPERTY(ProjectGroupModel* projectsCompanyModel READ projectsCompanyModel CONSTANT)
  Q_PROPERTY(ProjectGroupModel* projectsClientModel READ projectsClientModel CONSTANT)
  Q_PROPERTY(ProjectDemoItemModel* projectsDemoModel READ projectsDemoModel CONSTANT)
  Q_PROPERTY(QStringList projectGroups READ projectGroups NOTIFY projectGroupsChanged)
  Q_PROPERTY(ProjectGroupModel* projectGroupModel READ projectGroupModel NOTIFY projectGroupChanged)
  Q_PROPERTY(application::ProjectGroupType projectGroup READ projectGroup WRITE setProjectGroup
                 NOTIFY projectGroupChanged)
  Q_PROPERTY(QStringList projectSortOptions READ projectSortOptions NOTIFY
                 projectSortOptionsChanged)
  Q_PROPERTY(application::ProjectSortOption projectSortOption READ projectSortOption WRITE
                 setProjectSortOption NOTIFY projectSortOptionChanged)
  Q_PROPERTY(bool ungroupedCollapsed READ ungroupedCollapsed WRITE setUngroupedCollapsed NOTIFY
                 ungroupedCollapsedChanged)
  Q_PROPERTY(bool projectsCollapsed READ projectsCollapsed WRITE setProjectsCollapsed NOTIFY
                 projectsCollapsedChanged)
  Q_PROPERTY(bool demoCollapsed READ demoCollapsed WRITE setDemoCollapsed NOTIFY
                 demoCollapsedChanged)

 public:
  // The project cards show the snapshots of the Data folder of `folders`;
  // the edition's `capabilities` decide whether a card creates a project.
  DashboardBackend(DashboardSettings& settings, const application::paths::Folders& folders,
                   const edition::Capabilities& capabilities, QObject* parent);
  ~DashboardBackend() override;

  ProjectItemModel* projectsModel() const { return m_projectModel; }
  QAbstractItemModel* projectsFilterModel() const { return m_projectFilterModel; }
  ProjectGroupModel* projectsCropTypeModel() const;
  ProjectGroupModel* projectsCropVarietyModel() const;
  ProjectGroupModel* projectsFarmModel() const;
  ProjectGroupModel* projectsCompanyModel() const;
  ProjectGroupModel* projectsClientModel() const;
  ProjectDemoItemModel* projectsDemoModel() const { return m_demoModel; }

  // Menu texts in the current language; the position is the enum value.
  QStringList projectGroups() const;
  QStringList projectSortOptions() const;

  application::ProjectGroupType projectGroup() const;
  void setProjectGroup(application::ProjectGroupType type);
  // The model of the current grouping; null for NONE.
  ProjectGroupModel* projectGroupModel() const;
  ProjectGroupModel* projectGroupModel(application::ProjectGroupType type) const;

  application::ProjectSortOption projectSortOption() const;
  void setProjectSortOption(application::ProjectSortOption option);

  bool projectsCollapsed() const;
  void setProjectsCollapsed(bool collapsed);
  bool ungroupedCollapsed() const;
  void setUngroupedCollapsed(bool collapsed);
  bool demoCollapsed() const;
  void setDemoCollapsed(bool collapsed);

  Q_INVOKABLE QString projectSortOptionIconSource(application::ProjectSortOption option) const;
  // The card view of one group section of the current grouping, made on
  // first request and owned here (never by the QML engine).
  Q_INVOKABLE QAbstractItemModel* getProjectGroupFilterModel(QString groupValue);
  Q_INVOKABLE QString projectGroupIconSource(application::ProjectGroupType groupType) const;
  Q_INVOKABLE bool projectGroupExists(QString groupValue) const;
  Q_INVOKABLE bool projectGroupExists(application::ProjectGroupType group,
                                      QString groupValue) const;
  Q_INVOKABLE bool hasProjectGroup(QString projectId, application::ProjectGroupType groupType,
                                   QString groupValue) const;

  bool hasProjectGroupFilterModel(const QString& groupValue) const;
  // Group list edits; each does nothing for a type without a model.
  void renameProjectGroup(application::ProjectGroupType type, const QString& oldValue,
                          const QString& newValue);
  void moveProjectGroup(application::ProjectGroupType type, int oldIndex, int newIndex);
  void appendProjectGroup(application::ProjectGroupType type, const QString& value);
  void insertProjectGroup(application::ProjectGroupType type, const QString& previousValue,
                          const QString& value);
  void deleteProjectGroup(application::ProjectGroupType type, const QString& value);
  void setProjectGroup(const QString& projectId, application::ProjectGroupType type,
                       const QString& value);

  // The refill: takes ownership of the cards, sorts them, rebuilds the group
  // sections and keeps the selected card.
  void setProjects(const QVector<ProjectItem*>& cards);
  QVector<ProjectItem*> projects() const { return m_projectModel->items(); }
  void deleteProject(const QString& id);
  void renameProject(const QString& id, const QString& title);
  void setProjectDescription(const QString& id, const QString& description);

  void fillDemoModel();
  void connectToSelectedGroupModel();
  void disconnectFromSelectedGroupModel();
  void removeFilteredGroupModels();

 public slots:
  void retranslate();

 signals:
  void projectGroupChanged();
  void projectSortOptionChanged(application::ProjectSortOption option);
  void projectsAboutToBeSet();
  void projectsSet();
  void demoCollapsedChanged();
  void projectsCollapsedChanged();
  void ungroupedCollapsedChanged();
  void projectGroupsChanged();
  void projectSortOptionsChanged();

 private slots:
  void onProjectGroupItemDeleted(QString item);
  void onProjectGroupItemRenamed(QString oldItem, QString newItem);
  void sortItems();

 private:
  enum CollapsedBit { PROJECTS = 1, UNGROUPED = 2, DEMO = 4 };
  bool collapsed(CollapsedBit bit) const { return (m_collapsed & bit) != 0; }
  // True when the bit changed.
  bool setCollapsed(CollapsedBit bit, bool collapsed);
  void createGroupModel(application::ProjectGroupType type);

  DashboardSettings& m_settings;
  ProjectItemModel* m_projectModel;
  ProjectItemFilterModel* m_projectFilterModel = nullptr;
  QMap<application::ProjectGroupType, ProjectGroupModel*> m_groupModels;
  QHash<QString, ProjectItemGroupFilterModel*> m_groupFilterModels;
  unsigned m_collapsed = 0;
  ProjectDemoItemModel* m_demoModel;
};
