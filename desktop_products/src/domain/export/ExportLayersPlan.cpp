/*
 * Splits the progress bar over the files of a layer export, working out the shares first and then
 * listing the tasks.
 */
#include "domain/export/ExportLayersPlan.h"

#include <algorithm>

namespace layerExport {

using application::exports::LayerExportType;

QVector<PlannedTask> planTasks(const QVector<bool>& hasLegend, LayerExportType type) {
  QVector<PlannedTask> tasks;
  const int layers = hasLegend.size();
  // Keeps the division below from running with zero layers.
  if (layers < 1) return tasks;
  const bool legends = std::any_of(hasLegend.begin(), hasLegend.end(), [](bool b) { return b; });
  const float perLayer = 1.0F / float(layers);
  const float imageShare = perLayer * (legends ? 0.95F : 1.0F);
  // Two layers with legends and BOTH: perLayer 0.5, imageShare 0.475, so data gets 0.0475, RGB
  // 0.4275 and each legend 0.025.
  const float dataShare = type == LayerExportType::BOTH ? 0.1F * imageShare : imageShare;
  const float rgbShare = type == LayerExportType::BOTH ? 0.9F * imageShare : imageShare;
  for (int layer = 0; layer < layers; ++layer) {
    if (type != LayerExportType::RGB) tasks.append({layer, Output::DATA, dataShare});
    if (type != LayerExportType::DATA) tasks.append({layer, Output::RGB, rgbShare});
  }
  for (int layer = 0; layer < layers; ++layer) {
    if (hasLegend[layer]) tasks.append({layer, Output::LEGEND, perLayer * 0.05F});
  }
  return tasks;
}

}  // namespace layerExport
