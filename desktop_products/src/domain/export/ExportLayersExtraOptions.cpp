/*
 * Holds the three export choices; each setter stores the value before emitting, so a handler that
 * calls the getter already reads the new one.
 */
#include "domain/export/ExportLayersExtraOptions.h"

ExportLayersExtraOptions::ExportLayersExtraOptions(QObject* parent) : QObject(parent) {}

void ExportLayersExtraOptions::setExportType(application::exports::LayerExportType type) {
  // Ends the cycle when a handler or binding writes the same value back.
  if (type == m_exportType) return;
  m_exportType = type;
  emit exportTypeChanged();
  emit changed();
}

void ExportLayersExtraOptions::setOverviewsType(application::exports::OverviewsType type) {
  if (type == m_overviewsType) return;
  m_overviewsType = type;
  emit overviewsTypeChanged();
  emit changed();
}

void ExportLayersExtraOptions::setScaleType(application::exports::ImageScale scale) {
  if (scale == m_scaleType) return;
  m_scaleType = scale;
  emit scaleTypeChanged();
  emit changed();
}
