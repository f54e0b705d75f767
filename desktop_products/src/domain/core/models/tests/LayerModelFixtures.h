/*
 * Replaces the parts of a layer that depend on files: availability comes from a flag, dates are
 * counted in whole days from a fixed one, and the model's rows can be read back as a list of
 * names.
 */
#pragma once

// Layers for the list-model tests: a layer whose data availability and
// creation date the test sets, and a layer model that lists any layer.

#include <QDateTime>
#include <QString>
#include <QUuid>

#include "domain/core/models/AbstractLayerItem.h"
#include "domain/core/models/AbstractLayerItemModel.h"

namespace modelstest {

// 2020-01-01 plus `days`, in UTC.
inline QDateTime day(int days) {
  return QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC).addDays(days);
}

class TestLayer : public AbstractLayerItem {
 public:
  explicit TestLayer(const QString& name, const QDateTime& created = day(0), bool available = true,
                     application::LayerType type = application::LayerType::IMAGE)
      : AbstractLayerItem(name, QUuid::createUuid(), type, application::LayerCreationType::IMPORT,
                          name + ".tif", data::storage::MetaData(), nullptr),
        m_available(available) {
    setCreationDate(created);
  }
  // A layer being processed counts as available even when its flag is false, so
  // setProcessing(true) alone can change the answer.
  bool dataItemAvailable() const override { return processing() || m_available; }
  // Sets the flag and emits nothing, so a model holding the layer is not told from here.
  void setAvailable(bool available) { m_available = available; }

 private:
  bool m_available;
};

// The using declarations make addItem and removeItem callable from tests, and add files a layer
// under its own id.
class TestLayerModel : public AbstractLayerItemModel {
 public:
  TestLayerModel() : AbstractLayerItemModel(nullptr) {}
  using AbstractLayerItemModel::addItem;
  using AbstractLayerItemModel::removeItem;

  void add(AbstractLayerItem* layer,
           application::ItemState state = application::ItemState::EXISTING) {
    addItem(layer->id(), layer, state);
  }
  QStringList names() const {
    QStringList result;
    for (int row = 0; row < rowCount(); ++row) result << getLayer(row)->displayName();
    return result;
  }
};

}  // namespace modelstest
