#include "domain/core/services/picker/MapItemPicker.h"

MapItemPicker::MapItemPicker(Project* project, MapService& mapService, QObject* parent)
    : QObject(parent), m_project(project), m_mapService(mapService) {}

MapItemPicker::~MapItemPicker() = default;

void MapItemPicker::boundaryBackendUpdated() {}
