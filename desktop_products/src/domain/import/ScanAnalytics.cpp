/*
 * Condenses a dataset report and the scan's own figures into the properties of two usage events.
 * updateScanAnalytics gathers cameras, image size, bands and target types, partly through the
 * functions before it, and passes them to the recorder. The scan event is finished last, when its
 * properties are set; the processing event is left unfinished here.
 */
#include "domain/import/ScanAnalytics.h"

#include <QStringList>

#include "Meridane/pipeline/scan/DatasetReport.h"
#include "application/desktop_common/helpers/Helpers.h"

namespace import {

using application::mixpanel::MixpanelEventType;
using P = application::mixpanel::MixpanelProperty;

// The four lists run in parallel: index i is the same camera in each, as they grow together. A
// second camera of a known model is skipped, so the first one's support, source and id stand for
// the model.
CameraLists cameraLists(const quarn::pipeline::DatasetReport& report) {
  CameraLists lists;
  for (const auto& camera : report.cameras) {
    const QString model = QString::fromStdString(camera.description.model);
    if (lists.models.contains(model)) continue;
    lists.models << model;
    lists.supported << camera.supported;
    lists.parameterSources << QString::fromStdString(camera.parameterSource);
    lists.ids << QString::fromStdString(camera.description.name);
  }
  return lists;
}

CameraImageSize cameraImageSize(const quarn::pipeline::DatasetReport& report) {
  for (const auto& camera : report.cameras) {
    const QStringList parts =
        QString::fromStdString(camera.description.imageSize).split(QLatin1Char('x'));
    // "4000x3000" splits into two parts and gives 4000 and 3000. "4000" gives one part, and
    // "4000x" an empty second one that toInt refuses, so the next camera is tried.
    if (parts.size() != 2) continue;
    bool widthRead = false;
    bool heightRead = false;
    const int width = parts[0].toInt(&widthRead, 10);
    const int height = parts[1].toInt(&heightRead, 10);
    if (!widthRead || !heightRead) continue;
    return {width, height, helpers::imageDimensionsToMegapixels(width, height)};
  }
  return {};
}

double imageCountPerMinute(qint64 acquisitionDurationSeconds, std::uint64_t processedFiles) {
  // The divisor must not be 0. 1200 seconds over 40 files are 30 seconds a file, so the result is
  // 0.5.
  if (processedFiles == 0) return 0.0;
  return static_cast<double>(acquisitionDurationSeconds) / static_cast<double>(processedFiles) /
         60.0;
}

void updateScanAnalytics(application::mixpanel::MixpanelRecorder& recorder,
                         const quarn::pipeline::DatasetReport& report, const ScanFigures& figures,
                         const QVariant& detection) {
  const CameraLists cameras = cameraLists(report);
  const CameraImageSize size = cameraImageSize(report);
  // The last configuration stands for the dataset; back() needs a list that is not empty.
  const QStringList bands =
      report.bandConfigurations.empty()
          ? QStringList()
          : helpers::bandsToStringList(report.bandConfigurations.back().first);
  // Repeated target types are dropped, and the order of the report is kept.
  QVariantList targetTypes;
  for (const std::string& type : report.radiometry.reflectanceTargetTypes) {
    const QString text = QString::fromStdString(type);
    if (!targetTypes.contains(text)) targetTypes << text;
  }
  const bool consistent = report.radiometry.inconsistentCorrectionTypes.empty();
  // A QSet has no fixed order, so neither has this list.
  const QStringList extensions(figures.fileExtensions.cbegin(), figures.fileExtensions.cend());

  // The dataset size goes out in MiB with its fraction: 1572864 bytes are 1.5.
  recorder.updateMixpanelEvent(
      MixpanelEventType::PROCESSING_FINISHED,
      {{P::CAMERA_IMAGE_WIDTH, size.width},
       {P::CAMERA_IMAGE_HEIGHT, size.height},
       {P::CAMERA_EXIF_NAME, cameras.models},
       {P::CAMERA_SUPPORTED, cameras.supported},
       {P::CAMERA_EXIF_ID, cameras.ids},
       {P::CAMERA_MEGAPIXEL, size.megapixels},
       {P::CAMERA_RIG, report.cameraRig},
       {P::CAMERA_BANDS, bands},
       {P::DATE_OF_CAPTURE, figures.acquisitionStart},
       {P::DATE_OF_SCAN, QDateTime::currentDateTimeUtc()},
       {P::RADIOMETRY_AVAILABLE, report.radiometry.correctionPossible},
       {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, consistent},
       {P::DATASET_SIZE, static_cast<double>(figures.fileSizeBytes) / 1048576.0},
       {P::NUMBER_OF_IMAGES_IN_DATASET, figures.numberOfImages},
       {P::IMAGES_WITH_NO_GPS_DATA, static_cast<int>(report.capturesWithoutGps.size())},
       {P::IMAGE_COUNT_PER_MINUTE,
        imageCountPerMinute(figures.acquisitionDurationSeconds, report.processedFiles)},
       {P::IMAGE_FORMAT, extensions},
       {P::DETECTION_OF_REFLECTANCE_TARGET, detection},
       {P::REFLECTANCE_TARGET_TYPE, targetTypes},
       {P::MULTIPLE_FOLDERS_IMPORTED, figures.multipleFolders},
       {P::NUMBER_OF_PROCESSED_FILES, static_cast<int>(report.processedFiles)},
       {P::PROCESSING_TIME_ESTIMATION, figures.processingTimeEstimate},
       {P::PROCESSING_OUTPUT_SIZE_ESTIMATION, figures.outputSizeEstimate},
       {P::NUMBER_OF_UNPROCESSED_FILES, figures.unprocessedFiles}});

  recorder.updateMixpanelEvent(MixpanelEventType::IMPORTED_IMAGES_SCANNED,
                               {{P::CAMERA_EXIF_NAME, cameras.models},
                                {P::CAMERA_SUPPORTED, cameras.supported},
                                {P::CAMERA_PARAMETER_SOURCE, cameras.parameterSources},
                                {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, consistent},
                                {P::CAMERA_EXIF_ID, cameras.ids}});
  recorder.finishMixpanelEvent(MixpanelEventType::IMPORTED_IMAGES_SCANNED);
}

}  // namespace import
