/*
 * Builds the two label-and-value tables that stand beside an index or elevation layer, together
 * with the text forms of their values. Measurements come in through valuesOf, which turns validity
 * flags into optionals; the text functions turn an empty optional into a dash, and addRow appends
 * the finished pair. Nothing is kept between calls, so a table shows what the layer held at the
 * moment it was built.
 */
#include "domain/export/pdf/LayerTables.h"

#include <QCoreApplication>

#include "application/desktop_common/helpers/TrHelpers.h"
#include "application/desktop_common/units/MeasurementSystemHelper.h"
#include "domain/core/entities/image/ColorMapData.h"
#include "domain/core/helpers/statistics/AbstractAsyncStatistics.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/export/utils/CsvCells.h"

namespace exportLayersPdf {

namespace {

using application::ImageLayerType;
using quarn::reporting::ReportTableModel;

// Decimals for areas, heights and index values alike: 12.34567 prints as 12.346 in a locale with a
// decimal point.
constexpr int kPrecision = 3;

// Call sites mark their texts with QT_TRANSLATE_NOOP, so that lupdate finds them.
QString tr(const char* text) { return QCoreApplication::translate("exportLayersPdf", text); }
// The colon follows the translated label and is not translated itself.
QString label(const char* text) { return tr(text) + ':'; }

// One set of statistics, with an empty optional wherever the measurement was not valid, so that a
// real 0 stays distinct from a missing value.
struct Values {
  std::optional<double> mean;
  std::optional<double> deviation;
  std::optional<double> area;
};

// Null statistics give three empty values, so callers need no check of their own. Each number
// depends on its own flag: a valid mean is still shown when the deviation is not valid.
Values valuesOf(const AbstractAsyncStatistics* statistics) {
  if (statistics == nullptr) return {};
  const application::Measurement& m = statistics->measurement();
  return {m.meanValid ? std::optional(m.mean) : std::nullopt,
          m.stddevValid ? std::optional(m.stddev) : std::nullopt,
          m.areaValid ? std::optional(m.area) : std::nullopt};
}

// The parameter hides the function of the same name, so callers pass a label that already has its
// colon.
void addRow(ReportTableModel& table, const QString& label, const QString& value) {
  table.addItem({label, value});
}

}  // namespace

// Takes a plain number, so a caller holding an optional area has to handle the missing case first.
QString areaToString(double squareMetres) {
  return MeasurementSystemHelper::areaToString(squareMetres, kPrecision, true);
}

// The formatter gives the bare number, so the unit name is added here; the conversion and the name
// must use the same unit tag or the text would be wrong.
QString heightToString(const pdf::Formatter& formatter, std::optional<double> metres) {
  if (!metres) return noTr("-");
  return formatter.toMeasurementUnits<csv::cell::units::length>(*metres) + spaceTr() +
         csv::unitsString<csv::cell::units::length>();
}

// Takes only locale and precision from the formatter, because an index value has no unit to
// convert to. A present 0 prints as a number, not as a dash.
QString indexToString(const pdf::Formatter& formatter, std::optional<double> value) {
  if (!value) return noTr("-");
  return formatter.locale().toString(*value, 'f', formatter.precision()) + spaceTr();
}

// An orthomosaic gives a null pointer, not an empty table, so callers have to test the result
// before using it.
QSharedPointer<ReportTableModel> makeLayerStatisticsTable(const ImageLayerItem& layer) {
  const ImageLayerType type = layer.imageLayerType();
  if (type == ImageLayerType::ORTHOMOSAIC) return {};
  const Values whole = valuesOf(layer.layerAsyncStatistics());
  const Values visible = valuesOf(layer.layerAsyncStatisticsVisible());
  const pdf::Formatter formatter(QLocale(), kPrecision);

  auto table = QSharedPointer<ReportTableModel>::create(
      tr(QT_TRANSLATE_NOOP("exportLayersPdf", "Statistics")));
  // statistics that never computed an area show it missing, as every other value
  // The value names its own unit, which is the best for its size.
  addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Layer area")),
         whole.area ? areaToString(*whole.area) : noTr("-"));
  // Heights go through the conversion to the user's unit of length, index values do not. A type
  // that is neither of the two ends with the area row alone.
  if (type == ImageLayerType::DSM) {
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean height")),
           heightToString(formatter, whole.mean));
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Height SD")),
           heightToString(formatter, whole.deviation));
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean height (visible)")),
           heightToString(formatter, visible.mean));
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Height SD (visible)")),
           heightToString(formatter, visible.deviation));
  } else if (type == ImageLayerType::INDEX) {
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean index")),
           indexToString(formatter, whole.mean));
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Index SD")),
           indexToString(formatter, whole.deviation));
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Mean index (visible)")),
           indexToString(formatter, visible.mean));
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Index SD (visible)")),
           indexToString(formatter, visible.deviation));
  }
  return table;
}

QSharedPointer<ReportTableModel> makeLayerAvsTable(const ImageLayerItem& layer) {
  const ImageLayerType type = layer.imageLayerType();
  if (type == ImageLayerType::ORTHOMOSAIC) return {};
  // Read after the orthomosaic return, so only the other types need colour-map data here; for them
  // it must exist.
  const ColorMapData& colors = *layer.colorMapData();
  const pdf::Formatter formatter(QLocale(), kPrecision);

  auto table = QSharedPointer<ReportTableModel>::create(
      tr(QT_TRANSLATE_NOOP("exportLayersPdf", "Visualization settings")));
  if (type == ImageLayerType::INDEX) {
    // Compared with ENABLED, so a mode other than that reads "Off".
    const bool equalized =
        colors.equalizationMode() == application::ColorMapEqualizationMode::ENABLED;
    addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Histogram equalization")),
           equalized ? tr(QT_TRANSLATE_NOOP("exportLayersPdf", "On"))
                     : tr(QT_TRANSLATE_NOOP("exportLayersPdf", "Off")));
  }
  // the bounds are colour-map values: no conversion to the unit of length, also for a DSM
  addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Selected minimum value")),
         indexToString(formatter, colors.userSetMinValue()));
  addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Selected maximum value")),
         indexToString(formatter, colors.userSetMaxValue()));
  // A mode other than TRANSPARENT reads "Solid"; a further mode would need its own text here.
  const bool transparent =
      colors.outOfBoundsMode() == application::ColorMapOutOfBoundsMode::TRANSPARENT;
  addRow(*table, label(QT_TRANSLATE_NOOP("exportLayersPdf", "Values out of range")),
         transparent ? tr(QT_TRANSLATE_NOOP("exportLayersPdf", "Transparent"))
                     : tr(QT_TRANSLATE_NOOP("exportLayersPdf", "Solid")));
  return table;
}

}  // namespace exportLayersPdf
