#pragma once

// The choices of the layer export dialog: rendered colours, raw values or
// both; embedded overviews or none; 25, 50 or 100 % of the resolution. The
// dialog edits them through QML; changed() follows every property's own
// signal. Main thread.

#include <QObject>

#include "domain/export/utils/ExportHelpers.h"

class ExportLayersExtraOptions : public QObject {
  Q_OBJECT
  Q_PROPERTY(application::exports::LayerExportType exportType READ exportType WRITE setExportType
                 NOTIFY exportTypeChanged)
  Q_PROPERTY(application::exports::OverviewsType overviewsType READ overviewsType WRITE
                 setOverviewsType NOTIFY overviewsTypeChanged)
  Q_PROPERTY(application::exports::ImageScale scaleType READ scaleType WRITE setScaleType NOTIFY
                 scaleTypeChanged)

 public:
  explicit ExportLayersExtraOptions(QObject* parent = nullptr);

  application::exports::LayerExportType exportType() const { return m_exportType; }
  application::exports::OverviewsType overviewsType() const { return m_overviewsType; }
  application::exports::ImageScale scaleType() const { return m_scaleType; }

  // An equal value changes nothing and emits nothing.
  void setExportType(application::exports::LayerExportType type);
  void setOverviewsType(application::exports::OverviewsType type);
  void setScaleType(application::exports::ImageScale scale);

 signals:
  void exportTypeChanged();
  void overviewsTypeChanged();
  void scaleTypeChanged();
  void changed();

 private:
  application::exports::LayerExportType m_exportType = application::exports::LayerExportType::DATA;
  application::exports::OverviewsType m_overviewsType = application::exports::OverviewsType::NONE;
  application::exports::ImageScale m_scaleType = application::exports::ImageScale::SCALE_100;
};
