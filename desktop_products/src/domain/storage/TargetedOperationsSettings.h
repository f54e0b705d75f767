#pragma once

// The spray operation a layer may carry. These are values held by the layer,
// not records: no id, no metadata, and no change signal, so changing them does
// not signal the layer either.

#include <QList>
#include <QObject>
#include <QString>

#include "application/desktop_common/ApplicationEnums.h"

namespace data::storage {

class FlightParameters {
 public:
  double flightHeight() const { return m_flightHeight; }
  void setFlightHeight(double height) { m_flightHeight = height; }
  double sprayWidth() const { return m_sprayWidth; }
  void setSprayWidth(double width) { m_sprayWidth = width; }

 private:
  double m_flightHeight = 0.0;
  double m_sprayWidth = 0.0;
};

// The rate of one zone.
class PrescriptionRate {
 public:
  int index() const { return m_index; }
  void setIndex(int index) { m_index = index; }
  double rate() const { return m_rate; }
  void setRate(double rate) { m_rate = rate; }

 private:
  int m_index = 0;
  double m_rate = 0.0;
};

// The spray grid. One cell count serves both directions.
class GridSettings : public QObject {
  Q_OBJECT

 public:
  explicit GridSettings(QObject* parent = nullptr);
  ~GridSettings() override;

  QString cellsFileName() const { return m_cellsFileName; }
  void setCellsFileName(const QString& fileName) { m_cellsFileName = fileName; }
  double cellSize() const { return m_cellSize; }
  void setCellSize(double size) { m_cellSize = size; }
  double rotation() const { return m_rotation; }
  void setRotation(double rotation) { m_rotation = rotation; }
  double offsetH() const { return m_offsetH; }
  void setOffsetH(double offset) { m_offsetH = offset; }
  double offsetV() const { return m_offsetV; }
  void setOffsetV(double offset) { m_offsetV = offset; }
  int cellCountXAndY() const { return m_cellCountXAndY; }
  void setCellCountXAndY(int count) { m_cellCountXAndY = count; }

  void assign(const GridSettings& other);

 private:
  QString m_cellsFileName;
  double m_cellSize = 0.0;
  double m_rotation = 0.0;
  double m_offsetH = 0.0;
  double m_offsetV = 0.0;
  int m_cellCountXAndY = 0;
};

class TargetedOperationsSettings : public QObject {
  Q_OBJECT

 public:
  explicit TargetedOperationsSettings(QObject* parent = nullptr);
  ~TargetedOperationsSettings() override;

  GridSettings& gridSettings() { return m_gridSettings; }
  const GridSettings& gridSettings() const { return m_gridSettings; }
  void setGridSettings(const GridSettings& grid) { m_gridSettings.assign(grid); }

  application::ColorMode getGridColorset() const { return m_gridColorset; }
  void setGridColorset(application::ColorMode mode) { m_gridColorset = mode; }
  QString obstaclesFileName() const { return m_obstaclesFileName; }
  void setObstaclesFileName(const QString& fileName) { m_obstaclesFileName = fileName; }
  QString boundaryFileName() const { return m_boundaryFileName; }
  void setBoundaryFileName(const QString& fileName) { m_boundaryFileName = fileName; }
  QString zonesGridFileName() const { return m_zonesGridFileName; }
  void setZonesGridFileName(const QString& fileName) { m_zonesGridFileName = fileName; }

  FlightParameters& getFlightParameters() { return m_flightParameters; }
  const FlightParameters& getFlightParameters() const { return m_flightParameters; }
  void setFlightParameters(const FlightParameters& parameters) { m_flightParameters = parameters; }

  // In the order given.
  QList<PrescriptionRate>& getPrescriptionRates() { return m_prescriptionRates; }
  const QList<PrescriptionRate>& getPrescriptionRates() const { return m_prescriptionRates; }
  void setPrescriptionRates(const QList<PrescriptionRate>& rates) { m_prescriptionRates = rates; }
  QString getPrescriptionUnit() const { return m_prescriptionUnit; }
  void setPrescriptionUnit(const QString& unit) { m_prescriptionUnit = unit; }

  void assign(const TargetedOperationsSettings& other);

 private:
  GridSettings m_gridSettings;
  application::ColorMode m_gridColorset = application::ColorMode::INVALID;
  QString m_obstaclesFileName;
  QString m_boundaryFileName;
  QString m_zonesGridFileName;
  FlightParameters m_flightParameters;
  QList<PrescriptionRate> m_prescriptionRates;
  QString m_prescriptionUnit;
};

}  // namespace data::storage
