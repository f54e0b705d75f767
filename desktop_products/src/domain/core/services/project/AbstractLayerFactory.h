#pragma once

// A loader of stored layers of one layer type other than the plain image
// layers, registered with the layer service under that type.

#include <QString>

#include <memory>
#include <utility>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/storage/Layer.h"

class ImageManager;

namespace edition {
struct Capabilities;
}

template <typename LayerTypeT, typename ItemT>
class AbstractLayerFactory {
 public:
  using LoadResult = std::pair<std::unique_ptr<ItemT>, application::LayerServiceErrorCode>;

  // The type this factory loads: its key in the registry.
  virtual LayerTypeT layerType() const = 0;
  virtual ~AbstractLayerFactory() = default;
  // The item of a stored layer (without parent, the caller's) and what went
  // wrong; the item may be empty. `dataFolder` ends with "/". The item gets
  // `capabilities`, those of the project it is loaded for. May be called on
  // any thread.
  virtual LoadResult loadLayer(const edition::Capabilities& capabilities, const QString& dataFolder,
                               const std::shared_ptr<ImageManager>& imageManager,
                               const data::storage::Layer& layer) = 0;
};
