/*
 * Translates export options into page sizes, file extensions and scale divisors, and picks layers
 * out of a check list. The list functions share one path: the model hands over its checked items
 * or all of them, extractValidLayers casts and filters these, and the sorted variant then orders
 * the rest by kind, image kind and display name. Dropped entries are only logged, so a result can
 * be shorter than the selection, or empty.
 */
#include "domain/export/utils/ExportHelpers.h"

#include <algorithm>

#include "Common/utils/Log.h"
#include "domain/core/models/CheckableItemModel.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/core/models/SortedDisplayNames.h"

namespace application::exports {

QPageSize toQPageSize(PaperSize size) {
  return size == PaperSize::A4 ? QPageSize(QPageSize::A4) : QPageSize(QPageSize::Letter);
}

FileExtensionHelper::Extension toFileExtension(ImageFormat format) {
  return format == ImageFormat::PNG ? FileExtensionHelper::Extension::PNG
                                    : FileExtensionHelper::Extension::JPG;
}

double scaleFactor(ImageScale scale) {
  // Indexed by the enumerator's value, so the entries must keep the order of ImageScale: SCALE_25
  // is 0 and gives 4.0, which takes a width of 8000 to 2000. An index such as 7 gives 1.0, the
  // full size.
  static constexpr double kDivisors[] = {4.0, 2.0, 1.0};
  const int index = static_cast<int>(scale);
  // A value from outside (a stored setting, QML) must not read past the table.
  return index >= 0 && index < 3 ? kDivisors[index] : 1.0;
}

}  // namespace application::exports

namespace exportHelpers {
namespace {

// Image layers, then zonation layers, then any other kind. A third kind must
// have a place of its own: ordering it by name against both would not be a
// strict weak order, which std::sort needs.
int kindRank(const AbstractLayerItem& layer) {
  switch (layer.layerType()) {
    case application::LayerType::IMAGE:
      return 0;
    case application::LayerType::ZONATION:
      return 1;
    default:
      return 2;
  }
}

// Orthomosaics, DSMs, index maps, then image layers of no known kind.
int imageRank(const AbstractLayerItem& layer) {
  const auto* image = qobject_cast<const ImageLayerItem*>(&layer);
  // The reported layer type and the object's class are separate things; an item that is no
  // ImageLayerItem ranks last, beside the unknown kinds.
  if (image == nullptr) return 3;
  switch (image->imageLayerType()) {
    case application::ImageLayerType::ORTHOMOSAIC:
      return 0;
    case application::ImageLayerType::DSM:
      return 1;
    case application::ImageLayerType::INDEX:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

QVector<AbstractLayerItem*> extractValidLayers(const QVector<QVariant>& items) {
  QVector<AbstractLayerItem*> layers;
  for (const QVariant& item : items) {
    // A variant without a QObject* yields null, and qobject_cast passes null on, so the one test
    // below covers both a wrong content and a wrong class.
    auto* layer = qobject_cast<AbstractLayerItem*>(item.value<QObject*>());
    if (layer == nullptr) {
      QUARN_LOG(quarn::log::LogLevel::ERROR)
          << "Export: Cannot extract ImageLayerItem while extracting layers to export.";
      continue;
    }
    if (!layer->dataItemAvailable()) {
      QUARN_LOG(quarn::log::LogLevel::ERROR) << "Export: Layer has no data. Cannot export.";
      continue;
    }
    layers.append(layer);
  }
  return layers;
}

QVector<AbstractLayerItem*> extractLayersToExport(CheckableItemModel* model) {
  return extractValidLayers(model->extractCheckedItems());
}

QVector<AbstractLayerItem*> extractAllExportableLayers(CheckableItemModel* model) {
  return extractValidLayers(model->extractAllItems());
}

QVector<AbstractLayerItem*> extractSotredLayersToExport(CheckableItemModel* model) {
  QVector<AbstractLayerItem*> layers = extractLayersToExport(model);
  // Only the local vector of pointers is reordered, not the model. std::sort is not stable, so
  // layers that compare equal may come out in either order.
  std::sort(layers.begin(), layers.end(),
            [](const AbstractLayerItem* a, const AbstractLayerItem* b) {
              const int kindA = kindRank(*a);
              const int kindB = kindRank(*b);
              // Rank goes before name: an image layer "Z" (0) comes before a zonation layer "A"
              // (1).
              if (kindA != kindB) return kindA < kindB;
              // The kinds are equal at this point, so testing one of them is enough to know that
              // both are image layers.
              if (kindA == 0) {
                const int imageA = imageRank(*a);
                const int imageB = imageRank(*b);
                if (imageA != imageB) return imageA < imageB;
              }
              return sortedDisplayNames::LessThanOperator()(a, b);
            });
  return layers;
}

ImageLayerItem* toImageLayerItem(AbstractLayerItem* layer) {
  // A null argument stays null through the cast and takes the same logged branch, so callers have
  // to test the result.
  auto* image = qobject_cast<ImageLayerItem*>(layer);
  if (image == nullptr) {
    QUARN_LOG(quarn::log::LogLevel::ERROR) << "Export: Cannot extract ImageLayerItem.";
  }
  return image;
}

}  // namespace exportHelpers
