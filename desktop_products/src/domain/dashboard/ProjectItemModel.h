#pragma once

// Every project card of the start page, in display order, with the selected
// card, four sort orders and edits of a card's title, description and group
// values. It owns the cards and releases them with deleteLater. One
// placeholder card (null id) can be shown as a trailing row: the start page
// draws it as the card that creates a new project. The row number equal to
// the number of cards addresses the placeholder in every reading and
// selecting operation, whether or not the row is shown; it is never sorted,
// deleted or edited.
//
// Lookups by id scan the cards in order (no index is kept). Main thread only.

#include <QDateTime>
#include <QString>
#include <QVector>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/models/base/AbstractListModel.h"
#include "domain/dashboard/ProjectItem.h"

class ProjectItemModel : public AbstractListModel {
  Q_OBJECT
  Q_PROPERTY(ProjectItem* selectedItem READ selectedItem NOTIFY selectedItemChanged)
  Q_PROPERTY(bool hasNonInvalidItems READ hasNonInvalidItems NOTIFY hasNonInvalidItemsChanged)

 public:
  // Numbers are stored by the views and the group filters: keep them.
  enum ModelRole : int {
    INVALID = -1,
    Title = Qt::UserRole + 1,
    Description,
    SnapshotFilePath,
    Id,
    Farm,
    Client,
    Company,
    CropType,
    CropVariety,
    IsInvalid,
    ModificationDate,
    FieldSize,
    NumberOfAnnotations,
    HasUnavailableDataItems,
    ProjectType,
    IsSupportedVersion
  };
  Q_ENUM(ModelRole)

  // The cards' snapshots are read in the Data folder of `folders`.
  ProjectItemModel(const application::paths::Folders& folders, QObject* parent);
  ~ProjectItemModel() override;

  // The role of a group type's value; -1 for NONE and unknown values.
  static int projectGroupTypeToProjectItemModelRole(application::ProjectGroupType type);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  QHash<int, QByteArray> roleNames() const override;

  // Replaces every card; clears the selection.
  void setItems(const QVector<ProjectItem*>& items);
  const QVector<ProjectItem*>& items() const { return m_items; }

  QVariant data(const QString& id, ModelRole role) const;
  QVariant data(int row, ModelRole role) const;
  QVariant data(const ProjectItem* item, int role) const;
  bool setData(const QString& id, const QVariant& value, int role);
  bool setData(const QString& id, const QVariant& value, ModelRole role);
  bool setItemGroupValue(const QModelIndex& index, application::ProjectGroupType type,
                         const QString& value);
  bool setItemGroupValue(const QString& id, application::ProjectGroupType type,
                         const QString& value);
  QString getItemGroupValue(const QString& id, application::ProjectGroupType type) const;

  // Clears the selection whichever card was selected.
  void deleteItem(const QString& id);
  // Exact, case-sensitive, untrimmed comparison with the titles.
  bool checkNameExists(const QString& name) const;
  // Null id: the placeholder row; a card's id: its row; otherwise -1.
  int findIndex(const QString& id) const;
  // Reorders the cards; the selected row is left as it was, so callers
  // re-select by id. INVALID, or fewer than two cards, does nothing.
  void sortItems(application::ProjectSortOption option);

  QString selectedId() const;
  ProjectItem* selectedItem() const;
  Q_INVOKABLE void setSelectedId(const QString& id);

  bool isIdValid(const QString& id) const;
  bool isIndexValid(const QModelIndex& index) const;
  ProjectItem* getItem(const QModelIndex& index) const;
  bool isInvalidItem(const QModelIndex& index) const;
  bool hasInvalidItem() const { return m_hasInvalidItem; }
  // Set once, before the first cards: no reset, no signal.
  void setHasInvalidItem(bool hasInvalidItem) { m_hasInvalidItem = hasInvalidItem; }
  bool hasNonInvalidItems() const { return !m_items.isEmpty(); }

 signals:
  void itemGroupChanged(int role, QString oldGroupItem, QString newGroupItem);
  void itemDeleted();
  void hasNonInvalidItemsChanged();
  void selectedItemChanged();

 private:
  const ProjectItem* itemAtRow(int row) const;
  bool isCardRow(const QModelIndex& index) const;
  void markModified(const QModelIndex& topLeft);

  const application::paths::Folders m_folders;
  QVector<ProjectItem*> m_items;
  ProjectItem* m_invalidItem;
  bool m_hasInvalidItem = false;
};
