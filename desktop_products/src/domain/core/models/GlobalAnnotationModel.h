#pragma once

// An annotation model that answers four roles only: id, display name,
// geometry and type. Main thread.

#include "domain/core/models/AnnotationModel.h"

class GlobalAnnotationModel : public AnnotationModel {
  Q_OBJECT

 public:
  // Numbered on their own, from 257, not after the base's roles: they hide
  // the base's Id, DisplayName, Geometry and Type.
  enum ModelRole : int {
    Id = Qt::UserRole + 1,  // 257
    DisplayName,
    Geometry,
    Type,
  };
  Q_ENUM(ModelRole)

  explicit GlobalAnnotationModel(QObject* parent);

  // -1 for an unknown id.
  int find(const QUuid& id) const;
  // The row of `id`, asked for the role whose number `role` has.
  QVariant data(const QUuid& id, AnnotationModel::ModelRole role) const;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int displayNameSortRole() const override { return DisplayName; }
};
