#pragma once

// Which layer a project's snapshot shows: the newest orthomosaic whose data
// file is available, else the newest other image layer with data (an index
// map or a DSM), else none. Among equal creation dates the earlier row wins.
// Reads only item metadata; main thread.

class ImageLayerItem;
class LayersListModel;

ImageLayerItem* chooseSnapshotLayer(const LayersListModel& layers);
