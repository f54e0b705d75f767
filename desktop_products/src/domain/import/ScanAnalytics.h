#pragma once

// What a scan adds to the usage events of its import once a dataset report
// is installed: the cameras, the dataset's figures, the radiometry and the
// estimates. Any thread.

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <cstdint>

#include "domain/mixpanel/services/MixpanelRecorder.h"

namespace quarn::pipeline {
struct DatasetReport;
}

namespace import {

// One entry per distinct camera model, in order of first appearance.
struct CameraLists {
  QStringList models;
  QVariantList supported;         // bool per model
  QVariantList parameterSources;  // text per model
  QStringList ids;
};
CameraLists cameraLists(const quarn::pipeline::DatasetReport& report);

// The first camera whose image size reads as width "x" height; -1, -1 and
// -1.0 without one.
struct CameraImageSize {
  int width = -1;
  int height = -1;
  double megapixels = -1.0;
};
CameraImageSize cameraImageSize(const quarn::pipeline::DatasetReport& report);

// Minutes of flight per processed file; 0 without processed files, which
// JSON could not carry as a quotient.
double imageCountPerMinute(qint64 acquisitionDurationSeconds, std::uint64_t processedFiles);

// The summary's and the estimates' part of the figures.
struct ScanFigures {
  qint64 numberOfImages = 0;
  qint64 fileSizeBytes = 0;
  QDateTime acquisitionStart;
  qint64 acquisitionDurationSeconds = 0;
  QSet<QString> fileExtensions;
  bool multipleFolders = false;
  int unprocessedFiles = 0;
  double processingTimeEstimate = 0.0;
  double outputSizeEstimate = 0.0;
};

// Fills PROCESSING_FINISHED and IMPORTED_IMAGES_SCANNED on `recorder` from
// the report and finishes IMPORTED_IMAGES_SCANNED. `detection` is the
// reflectance-target detection as the scan reports it (a value of its
// enumeration).
void updateScanAnalytics(application::mixpanel::MixpanelRecorder& recorder,
                         const quarn::pipeline::DatasetReport& report, const ScanFigures& figures,
                         const QVariant& detection);

}  // namespace import
