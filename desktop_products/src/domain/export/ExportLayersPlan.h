#pragma once

// The files a layer export writes, as tasks in the order they are added to
// the export's process, each with its share of the progress bar. Each layer
// covers 1/n of the bar: its data and RGB files 95 % of that when legends are
// written, all of it otherwise (split 10 : 90 when both are written), and
// each legend 5 %. Pure; any thread.

#include <QVector>

#include "domain/export/utils/ExportHelpers.h"

namespace layerExport {

enum class Output { DATA, RGB, LEGEND };

struct PlannedTask {
  int layer = 0;  // index into the layer list
  Output output = Output::DATA;
  float share = 0.0F;
};

// `hasLegend[i]` tells whether layer i gets a legend file. Data and RGB
// tasks layer after layer (data first), then the legend tasks.
QVector<PlannedTask> planTasks(const QVector<bool>& hasLegend,
                               application::exports::LayerExportType type);

}  // namespace layerExport
