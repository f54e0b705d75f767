#include "domain/storage/TargetedOperationsSettings.h"

namespace data::storage {

GridSettings::GridSettings(QObject* parent) : QObject(parent) {}

GridSettings::~GridSettings() = default;

void GridSettings::assign(const GridSettings& other) {
  m_cellsFileName = other.m_cellsFileName;
  m_cellSize = other.m_cellSize;
  m_rotation = other.m_rotation;
  m_offsetH = other.m_offsetH;
  m_offsetV = other.m_offsetV;
  m_cellCountXAndY = other.m_cellCountXAndY;
}

TargetedOperationsSettings::TargetedOperationsSettings(QObject* parent) : QObject(parent) {}

TargetedOperationsSettings::~TargetedOperationsSettings() = default;

void TargetedOperationsSettings::assign(const TargetedOperationsSettings& other) {
  m_gridSettings.assign(other.m_gridSettings);
  m_gridColorset = other.m_gridColorset;
  m_obstaclesFileName = other.m_obstaclesFileName;
  m_boundaryFileName = other.m_boundaryFileName;
  m_zonesGridFileName = other.m_zonesGridFileName;
  m_flightParameters = other.m_flightParameters;
  m_prescriptionRates = other.m_prescriptionRates;
  m_prescriptionUnit = other.m_prescriptionUnit;
}

}  // namespace data::storage
