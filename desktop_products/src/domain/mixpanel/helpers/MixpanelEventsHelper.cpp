/*
 * Fills usage events on a recorder that the caller passes in. The project event is opened with
 * neutral starting values and left open, while the prescription event gets its final values and is
 * finished in the same call. Nothing is kept here between calls, so all event state lives in the
 * recorder.
 */
#include "domain/mixpanel/helpers/MixpanelEventsHelper.h"

namespace application::mixpanel {
namespace {

// Not the unit helpers': they read the localization, which sends usage
// events itself.
constexpr double kSquareMetresPerHectare = 10000.0;

}  // namespace

// Opens PROJECT_CLOSED without finishing it, so the values set here are a starting state and not a
// result. Counts begin at 0, flags at false, and texts and lists empty; COMPARISON begins as an
// invalid QVariant, which stays distinct from both false and 0.
void initCreationMixpanelEvent(MixpanelRecorder& recorder) {
  using P = MixpanelProperty;
  // The counts by geometry (point, line, polygon, multipolygon) come three times: for the total,
  // the added and the imported annotations. A further geometry needs an entry in each of the three
  // groups to start from 0 like the rest.
  recorder.initMixpanelEvent(MixpanelEventType::PROJECT_CLOSED,
                             {{P::PROJECT_ID, QString()},
                              {P::PROJECT_LIFETIME, 0},
                              {P::PROJECT_LOADING_DURATION, 0},
                              {P::PREXISTING_LAYER_TYPES, QVariantList()},
                              {P::TOTAL_NUMBER_OF_DATA_UNITS, 0},
                              {P::NUMBER_OF_CREATED_DATA_UNITS, 0},
                              {P::NUMBER_OF_BUILTIN_INDICES_GENERATED, 0},
                              {P::NAMES_OF_BUILTIN_INDICES_GENERATED, QStringList()},
                              {P::NUMBER_OF_CUSTOM_INDICES_GENERATED, 0},
                              {P::COMPARISON, QVariant()},
                              {P::BOUNDARY_IMPORTED, false},
                              {P::BOUNDARY_DRAWN, false},
                              {P::BOUNDARY_REUSED, false},
                              {P::BOUNDARY_VISIBLE, false},
                              {P::ADDED_ANNOTATION, false},
                              {P::NUMBER_OF_ADDED_ANNOTATIONS, 0},
                              {P::IMPORTED_ANNOTATION, false},
                              {P::NUMBER_OF_IMPORTED_ANNOTATIONS, 0},
                              {P::NUMBER_OF_IMPORTED_GEOTAGGED_IMAGES, 0},
                              {P::TOTAL_NUMBER_OF_ANNOTATIONS, 0},
                              {P::ANNOTATIONS_HAVE_ATTACHMENT, false},
                              {P::AVERAGE_ATTACHMENT_COUNT, 0},
                              {P::INDEX_DEFAULT_COLOR_MODE_CHANGED, false},
                              {P::INDEX_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED, false},
                              {P::INDEX_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, false},
                              {P::INDEX_COLOR_MAP_MIN_MAX_CHANGED, false},
                              {P::DSM_DEFAULT_COLOR_MODE_CHANGED, false},
                              {P::DSM_DEFAULT_COLOR_MAP_EQUALIZATION_MODE_CHANGED, false},
                              {P::DSM_DEFAULT_COLOR_MAP_OUT_OF_BOUNDS_MODE_CHANGED, false},
                              {P::DSM_COLOR_MAP_MIN_MAX_CHANGED, false},
                              {P::TOTAL_NUMBER_OF_POINT_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_LINE_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_POLYGON_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_MULTIPOLYGON_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_ADDED_POINT_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_ADDED_LINE_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_ADDED_POLYGON_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_ADDED_MULTIPOLYGON_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_IMPORTED_POINT_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_IMPORTED_LINE_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_IMPORTED_POLYGON_ANNOTATIONS, 0},
                              {P::TOTAL_NUMBER_OF_IMPORTED_MULTIPOLYGON_ANNOTATIONS, 0},
                              {P::LANGUAGE_USED, QString()},
                              {P::USNG, false}});
}

// Takes the area in square metres and reports it in hectares: 25000 becomes 2.5. The amount is
// passed on as given, with no unit attached, so the caller decides what it is measured in. Neither
// number is checked, and an area of 0 is reported as 0.
void sendPrescriptionSavedEvent(MixpanelRecorder& recorder, const QString& projectId, double areaM2,
                                double amount) {
  using P = MixpanelProperty;
  recorder.initMixpanelEvent(MixpanelEventType::PRESCRIPTION_SAVED,
                             {{P::PROJECT_ID, projectId},
                              {P::TOTAL_AREA, areaM2 / kSquareMetresPerHectare},
                              {P::TOTAL_AMOUNT, amount}});
  // Has to follow the init call, which already supplied all three values; nothing is left to
  // update in between, so the event can be closed straight away.
  recorder.finishMixpanelEvent(MixpanelEventType::PRESCRIPTION_SAVED);
}

}  // namespace application::mixpanel
