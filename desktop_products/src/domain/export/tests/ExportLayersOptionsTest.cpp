/*
 * Checks the choices behind a layer export and the task list made from them. The options object is
 * driven through its setters and once through the Qt property system, while connected lambdas note
 * the order of its signals. The settings turn the chosen overviews type into the image library's
 * mode. The planner takes one legend flag per layer and an export type and returns tasks with
 * shares of the progress bar, which expectPlan compares entry by entry.
 */
#include "domain/export/ExportLayersExtraOptions.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "domain/export/ExportLayersBackend.h"
#include "domain/export/ExportLayersPlan.h"

namespace {

using application::exports::ImageScale;
using application::exports::LayerExportType;
using application::exports::OverviewsType;
using layerExport::Output;

TEST(ExportLayersExtraOptions, eachChangeSignalsItselfThenChangedAndEqualValuesNothing) {
  ExportLayersExtraOptions options;
  EXPECT_EQ(options.exportType(), LayerExportType::DATA);
  EXPECT_EQ(options.overviewsType(), OverviewsType::NONE);
  EXPECT_EQ(options.scaleType(), ImageScale::SCALE_100);

  // All four signals append to one list, so it shows their order relative to each other and not
  // just how often each came.
  QStringList order;
  QObject::connect(&options, &ExportLayersExtraOptions::exportTypeChanged,
                   [&] { order << "type"; });
  QObject::connect(&options, &ExportLayersExtraOptions::overviewsTypeChanged,
                   [&] { order << "overviews"; });
  QObject::connect(&options, &ExportLayersExtraOptions::scaleTypeChanged,
                   [&] { order << "scale"; });
  QObject::connect(&options, &ExportLayersExtraOptions::changed, [&] { order << "changed"; });

  // These are the defaults read above, so no setter may emit anything.
  options.setExportType(LayerExportType::DATA);
  options.setOverviewsType(OverviewsType::NONE);
  options.setScaleType(ImageScale::SCALE_100);
  EXPECT_TRUE(order.isEmpty());

  options.setExportType(LayerExportType::BOTH);
  options.setOverviewsType(OverviewsType::EMBEDDED);
  options.setScaleType(ImageScale::SCALE_25);
  EXPECT_EQ(order, QStringList({"type", "changed", "overviews", "changed", "scale", "changed"}));
  EXPECT_EQ(options.exportType(), LayerExportType::BOTH);
  EXPECT_EQ(options.overviewsType(), OverviewsType::EMBEDDED);
  EXPECT_EQ(options.scaleType(), ImageScale::SCALE_25);
  // QML writes through the properties.
  EXPECT_TRUE(options.setProperty("scaleType", QVariant::fromValue(ImageScale::SCALE_50)));
  EXPECT_EQ(options.scaleType(), ImageScale::SCALE_50);
}

TEST(ExportLayersSettings, overviewsAreEmbeddedUnlessNoneIsChosen) {
  ExportLayersBackend::Settings settings;
  EXPECT_EQ(settings.overviewsMode(), quarn::imageio::OverviewsMode::NONE);
  settings.overviewsType = OverviewsType::EMBEDDED;
  EXPECT_EQ(int(settings.overviewsMode()), 1);
}

// One expected task: the layer's index in the flag list, what is written for it, and its part of a
// progress bar of length 1.
struct Planned {
  int layer;
  Output output;
  float share;
};

void expectPlan(const QVector<layerExport::PlannedTask>& plan, const std::vector<Planned>& want) {
  // A fatal assertion leaves only this helper, but it does so before the loop could index past the
  // shorter list.
  ASSERT_EQ(plan.size(), int(want.size()));
  float total = 0.0F;
  for (int i = 0; i < plan.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(plan[i].layer, want[std::size_t(i)].layer);
    EXPECT_EQ(plan[i].output, want[std::size_t(i)].output);
    EXPECT_NEAR(plan[i].share, want[std::size_t(i)].share, 1e-6);
    total += plan[i].share;
  }
  // The sum may stay below 1, as it does when only some layers have a legend; the small margin
  // absorbs float rounding.
  EXPECT_LE(total, 1.0F + 1e-5F);
}

TEST(ExportLayersPlan, tasksComeLayerAfterLayerWithTheirSharesOfTheBar) {
  // Two layers get half the bar each. With both outputs, data takes a tenth of that half and RGB
  // the rest: 0.5 * 0.1 = 0.05 and 0.5 * 0.9 = 0.45.
  expectPlan(layerExport::planTasks({false, false}, LayerExportType::BOTH),
             {{0, Output::DATA, 0.05F},
              {0, Output::RGB, 0.45F},
              {1, Output::DATA, 0.05F},
              {1, Output::RGB, 0.45F}});
  expectPlan(layerExport::planTasks({false, false}, LayerExportType::RGB),
             {{0, Output::RGB, 0.5F}, {1, Output::RGB, 0.5F}});
  // Once a legend is planned, the images share 0.95 of the bar. With two layers that is 0.475
  // each, split into 0.0475 and 0.4275, and a legend gets 0.05 / 2 = 0.025. One legend for two
  // layers thus adds up to 0.975.
  expectPlan(layerExport::planTasks({true}, LayerExportType::DATA),
             {{0, Output::DATA, 0.95F}, {0, Output::LEGEND, 0.05F}});
  // Legends come after every image file.
  expectPlan(layerExport::planTasks({false, true}, LayerExportType::BOTH),
             {{0, Output::DATA, 0.0475F},
              {0, Output::RGB, 0.4275F},
              {1, Output::DATA, 0.0475F},
              {1, Output::RGB, 0.4275F},
              {1, Output::LEGEND, 0.025F}});
  EXPECT_TRUE(layerExport::planTasks({}, LayerExportType::BOTH).isEmpty());
}

}  // namespace
