/*
 * Builds two checklists from the boundary model's layers and ties them to that model afterwards.
 * The constructor sorts and filters the layers once, keeping raw boundary pointers both in the
 * list entries and in m_alive; a pointer leaves m_alive when its object is destroyed. The tick
 * mirror and the collection of ticked items both resolve an entry through listed(), which consults
 * that set before the pointer is used. Ticks travel one way, from the lists to the model.
 */
#include "domain/core/services/boundarychecklists/BoundariesObstaclesController.h"

#include <QVector>

#include <algorithm>

#include "Common/utils/Log.h"
#include "domain/core/models/BoundaryItem.h"
#include "domain/core/models/BoundaryModel.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/SortedDisplayNames.h"
#include "domain/core/services/map/MapService.h"

using geometry::VisualGeometryType;
using quarn::log::LogLevel;

BoundariesObstaclesController::BoundariesObstaclesController(BoundaryModel* boundaryModel,
                                                             MapService& mapService,
                                                             QObject* parent)
    : QObject(parent),
      m_boundaryModel(boundaryModel),
      m_mapService(mapService),
      m_boundaries(new CheckableItemModel(this)),
      m_obstacles(new CheckableItemModel(this)) {
  QVector<CheckableItem> boundaries;
  QVector<CheckableItem> obstacles;
  QVector<AbstractLayerItem*> layers;
  // Without a model the layers stay empty, and so do both lists.
  if (m_boundaryModel) layers = m_boundaryModel->layersWithDataItems();
  // Stable, so layers that compare equal keep the order the model gave them.
  std::stable_sort(layers.begin(), layers.end(), sortedDisplayNames::LessThanOperator());
  for (AbstractLayerItem* layer : layers) {
    auto* boundary = qobject_cast<BoundaryItem*>(layer);
    if (!boundary || !boundary->geometry()) continue;
    const CheckableItem entry(boundary->displayName(), false, QVariant::fromValue(boundary), true);
    switch (boundary->geometry()->visualType()) {
      case VisualGeometryType::BOUNDARY:
      case VisualGeometryType::UNSET:
        boundaries.append(entry);
        break;
      case VisualGeometryType::OBSTACLE:
        obstacles.append(entry);
        break;
      // Other geometry types, such as BOUNDARY_TOPS, go on to the next layer here and never enter
      // m_alive.
      default:
        continue;
    }
    m_alive.insert(boundary);
    // By the time destroyed is emitted only the QObject part is left, so the pointer serves purely
    // as a key and is not cast back.
    connect(boundary, &QObject::destroyed, this, [this](QObject* gone) { m_alive.remove(gone); });
  }
  auto fill = [this](CheckableItemModel* model, const QVector<CheckableItem>& entries) {
    // Items are set before the connection is made, so filling a list cannot reach mirrorTick().
    model->setItems(entries);
    connect(model, &CheckableItemModel::itemCheckedChanged, this,
            &BoundariesObstaclesController::mirrorTick);
  };
  fill(m_obstacles, obstacles);
  fill(m_boundaries, boundaries);
}

BoundaryItem* BoundariesObstaclesController::listed(const QVariant& reference) const {
  // Read as stored: a cast would touch an object that may be gone.
  if (reference.userType() != qMetaTypeId<BoundaryItem*>()) return nullptr;
  // The type check above makes this read of the stored pointer valid; the lookup then compares
  // addresses without touching the object.
  BoundaryItem* boundary = *static_cast<BoundaryItem* const*>(reference.constData());
  return m_alive.contains(boundary) ? boundary : nullptr;
}

void BoundariesObstaclesController::mirrorTick(const QVariant& reference, bool checked) {
  const BoundaryItem* boundary = listed(reference);
  if (boundary && m_boundaryModel) m_boundaryModel->checkItem(boundary->id(), checked);
}

std::vector<BoundaryItem*> BoundariesObstaclesController::validCheckedItems(
    const char* caller) const {
  std::vector<BoundaryItem*> valid;
  for (const CheckableItemModel* model : {m_boundaries, m_obstacles}) {
    for (const QVariant& reference : model->extractCheckedItems()) {
      BoundaryItem* boundary = listed(reference);
      const char* problem = nullptr;
      // The null test must come first because the other two call into the object. File and
      // geometry are tested again since either may have gone after the snapshot.
      if (!boundary) {
        problem = ": No boundary or obstacle in the model.";
      } else if (!boundary->dataItemAvailable()) {
        problem = ": Boundary or obstacle has no data.";
      } else if (!boundary->geometry()) {
        problem = ": Boundary or obstacle has no geometry.";
      }
      if (problem) {
        QUARN_LOG(LogLevel::ERROR) << caller << problem;
        continue;
      }
      valid.push_back(boundary);
    }
  }
  return valid;
}

void BoundariesObstaclesController::clearCheckedState() {
  if (m_boundaryModel) m_boundaryModel->clearCheckedStatus();
}

void BoundariesObstaclesController::selectAndCenter(QUuid id) {
  if (!m_boundaryModel) return;
  m_boundaryModel->setSelectedBoundaryId(id);
  const BoundaryItem* selected = m_boundaryModel->selectedBoundary();
  if (!selected || !selected->geometry()) return;
  m_mapService.moveMapToBounds(application::MapPosition::LEFT,
                               selected->geometry()->geoBoundingBox(), true);
}
