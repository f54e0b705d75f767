/*
 * Opens two usage events of an image import on a MixpanelRecorder, one for the scan of the images
 * and one for the processing run, each with a complete set of starting values. Code that learns a
 * real value later updates the property on the open event; whatever is never updated is reported
 * as set here. The starting values therefore have to read as "nothing known yet" and to have the
 * type that later updates use.
 */
#include "domain/import/ImportAnalyticsEvents.h"

#include <QDateTime>
#include <QStringList>

#include "application/desktop_common/Result.h"
#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesEnums.h"

namespace application::mixpanel {

void initImportedImagesScannedMixpanelEvent(MixpanelRecorder& recorder) {
  using P = MixpanelProperty;
  // The lists start empty. The consistency flag starts true, so the event reports consistent
  // correction levels unless an update says otherwise.
  recorder.initMixpanelEvent(MixpanelEventType::IMPORTED_IMAGES_SCANNED,
                             {{P::CAMERA_EXIF_NAME, QStringList()},
                              {P::CAMERA_EXIF_ID, QStringList()},
                              {P::CAMERA_SUPPORTED, QVariantList()},
                              {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, true},
                              {P::CAMERA_PARAMETER_SOURCE, QStringList()}});
}

// The layer count and types are parameters because they describe the project before the import and
// have to be taken before the run adds its own layers. They are the only starting values that are
// not fixed here.
void initProcessingFinishedMixpanelEvents(MixpanelRecorder& recorder, int preexistingLayerCount,
                                          const QList<QVariant>& preexistingLayerTypes) {
  using P = MixpanelProperty;
  // The status starts as INCOMPLETE, so an event sent before the run reports its outcome does not
  // pass for a success. Times, GSD values and the size limit start at -1, which no real
  // measurement gives, while counts and sizes start at 0. Empty dates and strings mean that
  // nothing was recorded. The enum values are wrapped with QVariant::fromValue to keep their type
  // inside the variant.
  recorder.initMixpanelEvent(
      MixpanelEventType::PROCESSING_FINISHED,
      {{P::PROCESSING_STATUS, QVariant::fromValue(application::Result::INCOMPLETE)},
       {P::PROCESSING_TIME, -1},
       {P::IMAGE_COUNT_PER_MINUTE, 0},
       {P::IMAGE_FORMAT, QStringList()},
       {P::IMAGE_TYPE, QVariant::fromValue(scanImages::ScannedImageType::NONE)},
       {P::IMAGES_WITH_NO_GPS_DATA, 0},
       {P::CAMERA_IMAGE_WIDTH, 0},
       {P::CAMERA_IMAGE_HEIGHT, 0},
       {P::CAMERA_EXIF_NAME, QStringList()},
       {P::CAMERA_EXIF_ID, QStringList()},
       {P::CAMERA_SUPPORTED, QVariantList()},
       {P::CAMERA_MEGAPIXEL, 0},
       {P::CAMERA_RIG, false},
       {P::CAMERA_BANDS, QStringList()},
       {P::DATASET_SIZE, 0},
       {P::DATE_OF_CAPTURE, QDateTime()},
       {P::DATE_OF_SCAN, QDateTime()},
       {P::FAILURE_REASON, QString()},
       {P::NUMBER_OF_DISCARDED_IMAGES, 0},
       {P::NUMBER_OF_IMAGES_IN_DATASET, 0},
       {P::NUMBER_OF_PROCESSED_FILES, 0},
       {P::NUMBER_OF_UNPROCESSED_FILES, 0},
       {P::RIG_RELATIVE_CALIBRATION_USED, false},
       {P::RADIOMETRY_AVAILABLE, false},
       {P::RADIOMETRY_SWITCH, false},
       {P::CORRECTION_TYPE, QString()},
       {P::RADIOMETRY_CONSISTENT_CORRECTION_LEVELS, true},
       {P::WEATHER_CONDITION, QVariant::fromValue(ProcessingSettings::WeatherCondition::UNSET)},
       {P::IS_ALDERWICK_THERM_FILE_USED, false},
       {P::IS_REFLECTANCE_TARGET_USED, false},
       {P::REFLECTANCE_TARGET_TYPE, QStringList()},
       {P::DETECTION_OF_REFLECTANCE_TARGET, QString()},
       {P::ORTHO_SIZE_WITH_LIMITATION, 0},
       {P::ORTHO_SIZE_WITHOUT_LIMITATION, 0},
       {P::SIZE_OF_LIMITATION, 0},
       {P::PREXISTING_LAYER_COUNT, preexistingLayerCount},
       {P::PREXISTING_LAYER_TYPES, QVariantList(preexistingLayerTypes)},
       {P::OVERVIEWS_GENERATION_TIME, -1},
       {P::MULTIPLE_FOLDERS_IMPORTED, false},
       {P::MAP_GSD, -1},
       {P::MIN_GSD, -1},
       {P::MAX_SIZE_MP, -1},
       {P::MIN_GSD_ENABLED, false},
       {P::MAX_SIZE_MP_ENABLED, false},
       {P::LOW_DISK_SPACE_WARNED_PROCESSING, false},
       {P::NEEDED_DISK_SPACE_ORTHO, 0},
       {P::NEEDED_DISK_SPACE_ELEVATION_MODEL, 0},
       {P::RTK_USED, false},
       {P::RTK_AVAILABLE, false},
       {P::GPS_ACCURACY, 0},
       {P::GPU_SWITCH, false},
       {P::GPU_USED, false},
       {P::GPU_SELECTED_DEVICE, QString()},
       {P::GPU_FAILURE_REASON, QString()},
       {P::WORKFLOW_TYPE, QString()},
       {P::PROCESSING_TIME_ESTIMATION, 0.0},
       {P::PROCESSING_OUTPUT_SIZE_ESTIMATION, 0.0},
       {P::PAN_SHARPENING_USED, false},
       {P::FULL_BLENDING, false}});
}

}  // namespace application::mixpanel
