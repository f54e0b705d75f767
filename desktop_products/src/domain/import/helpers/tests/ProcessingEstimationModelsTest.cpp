// The time and output-size models: their fitted figures, their clamps, the
// size text, and the time estimate of this machine against /proc/meminfo and
// lscpu.

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdint>

#include "domain/import/helpers/ProcessingOutputSizeEstimationModel.h"
#include "domain/import/helpers/ProcessingTimeEstimationModel.h"

namespace {

using import::ProcessingOutputSizeEstimationModel;
using import::ProcessingTimeEstimationModel;
using SizeParameters = ProcessingOutputSizeEstimationModel::ProcessingParameters;
using TimeParameters = ProcessingTimeEstimationModel::ProcessingParameters;

TEST(ProcessingOutputSizeEstimation, aSmallLinearPartGivesTheTenMebibyteBound) {
  struct Case {
    const char* name;
    SizeParameters parameters;
  };
  // The bound is (0.333 * v + v) * 5 for a linear part v, which at 10485760 bytes gives
  // 69887590.625. A million images at -121106.6875 each push v far below that. Without its GSD
  // term the first row would reach about 490.7 million, so there the GSD of 1 m has to pull v
  // down.
  const Case cases[] = {
      {"large minimum GSD", {100.0, 500.0, 1.0, true, false}},
      {"huge image count", {1.0e6, 0.0, 0.0, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProcessingOutputSizeEstimationModel::estimateUpperSizeBoundary(c.parameters),
              69887590.625);
  }
}

TEST(ProcessingOutputSizeEstimation, aLargeDatasetFollowsTheLinearPart) {
  const SizeParameters p{18.0, 120.0, 0.0, false, false};
  // The GSD is 0 and its term drops out. The sum is about 456.7 million bytes, well above the 10
  // MiB floor, and the bound comes to about 3.04 billion.
  const double v = -121106.6875 * 18.0 + 444960416.0 + 115718.5 * 120.0;
  EXPECT_DOUBLE_EQ(ProcessingOutputSizeEstimationModel::estimateUpperSizeBoundary(p),
                   (0.3330000042915344 * v + v) * 5.0);
}

TEST(ProcessingOutputSizeEstimation, theTextRoundsUpToTheNextTenthOfAGibibyte) {
  // A default-constructed QLocale holds the current default. The default is shared by the whole
  // process, so it is put back at the end.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(ProcessingOutputSizeEstimationModel::generateEstimationString(1073741824.0),
            "less than 1.0 GiB");
  // A single byte above 1 GiB is a little more than ten tenths, which rounds up to eleven.
  EXPECT_EQ(ProcessingOutputSizeEstimationModel::generateEstimationString(1073741825.0),
            "less than 1.1 GiB");
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  EXPECT_EQ(ProcessingOutputSizeEstimationModel::generateEstimationString(1073741825.0),
            "less than 1,1 GiB");
  QLocale::setDefault(previous);
}

TEST(ProcessingTimeEstimation, aJpgScanTakesLongerThanATifScanByTheCategoryTerms) {
  TimeParameters tif{200.0, 900.0, 0.0, false, 0, false};
  TimeParameters jpg = tif;
  jpg.imageCategory = 1;
  // The shift needs the 64-bit type, as 16 << 30 does not fit an int.
  const std::uint64_t ram = std::uint64_t{16} << 30;
  const double difference = ProcessingTimeEstimationModel::estimate(jpg, ram, 1, 8) -
                            ProcessingTimeEstimationModel::estimate(tif, ram, 1, 8);
  // The terms differ by 317.06640625 + 507.52557373046875. The TIF estimate is about 143 s with
  // these figures, so the clamp at zero does not cut into the difference.
  EXPECT_NEAR(difference, 824.5919799804688, 1e-9);
}

TEST(ProcessingTimeEstimation, aNegativeEstimateIsZeroAlsoForTheAccurateWorkflow) {
  for (const bool accurate : {false, true}) {
    SCOPED_TRACE(accurate);
    // A GSD of 5 m takes off about 4403 s, more than the other terms add. Multiplying by ten
    // leaves the sum negative, so both workflows end at zero.
    const TimeParameters p{10.0, 10.0, 5.0, true, 1, accurate};
    EXPECT_EQ(ProcessingTimeEstimationModel::estimate(p, 8ULL << 30, 1, 4), 0.0);
  }
}

TEST(ProcessingTimeEstimation, anUnknownCategoryAddsNothingAndAccurateMultipliesByTen) {
  const std::uint64_t ram = 8ULL << 30;
  const TimeParameters unknown{100.0, 100.0, 0.0, false, 7, false};
  // The processor products are formed in float and then widened, as the model does it; the shorter
  // literals round to the same float values. The sum is about 741 s, so no clamp hides an error.
  const double base = 0.06751421093940735 * 100.0 + 837.8038940429688 +
                      0.11531716585159302 * 100.0 + 8.0 * -0.2235037386417389 +
                      double(1.0F * -45.225735F) + double(4.0F * -46.98621F) + 120.13359069824219;
  EXPECT_DOUBLE_EQ(ProcessingTimeEstimationModel::estimate(unknown, ram, 1, 4), base);
  TimeParameters accurate = unknown;
  accurate.accurateWorkflow = true;
  EXPECT_DOUBLE_EQ(ProcessingTimeEstimationModel::estimate(accurate, ram, 1, 4), base * 10.0);
}

// The figures of this machine as the system tools give them.
struct MachineFigures {
  // A figure that stays zero could not be read, and the test that needs it is skipped.
  std::uint64_t ramBytes = 0;
  int sockets = 0;
  int cpus = 0;
};

MachineFigures readMachineFigures() {
  MachineFigures figures;
  QFile meminfo("/proc/meminfo");
  if (meminfo.open(QIODevice::ReadOnly)) {
    // The multiline option lets ^ match at the start of every line and not just of the text.
    const QRegularExpression total(R"(^MemTotal:\s+(\d+) kB)", QRegularExpression::MultilineOption);
    const auto match = total.match(QString::fromUtf8(meminfo.readAll()));
    // The figure is in units of 1024 bytes.
    if (match.hasMatch()) figures.ramBytes = match.captured(1).toULongLong() * 1024;
  }
  QProcess lscpu;
  lscpu.start(QStringLiteral("lscpu"), QStringList());
  // If the tool is missing or takes longer than ten seconds, both counts stay zero.
  if (lscpu.waitForFinished(10000)) {
    const QString text = QString::fromUtf8(lscpu.readAllStandardOutput());
    // The label goes into the pattern as it is, so its parentheses must come escaped. The anchor
    // keeps CPU(s) from matching inside a longer label, and a label that is not found gives empty
    // text, hence 0.
    const auto number = [&text](const char* label) {
      const QRegularExpression line(QStringLiteral(R"(^%1:\s+(\d+))").arg(label),
                                    QRegularExpression::MultilineOption);
      return line.match(text).captured(1).toInt();
    };
    figures.sockets = number(R"(Socket\(s\))");
    figures.cpus = number(R"(CPU\(s\))");
  }
  return figures;
}

TEST(ProcessingTimeEstimation, thisMachinesEstimateFollowsMeminfoAndLscpu) {
  const MachineFigures machine = readMachineFigures();
  if (machine.ramBytes == 0 || machine.sockets == 0 || machine.cpus == 0) {
    GTEST_SKIP() << "/proc/meminfo or lscpu gave no figures";
  }
  const TimeParameters p{18.0, 96.0, 0.0, false, 1, false};
  double expected = 0.06751421093940735 * 18.0 + 837.8038940429688;
  expected += 0.11531716585159302 * 96.0;
  expected += double(machine.ramBytes) / double(1ULL << 30) * -0.2235037386417389;
  expected += double(float(machine.sockets) * -45.225735F);
  expected += double(float(machine.cpus) * -46.98621F);
  expected += 120.13359069824219 + 317.06640625;
  // The expected sum needs the model's floor too: with one socket it is negative from 27 hardware
  // threads on, at about 47 s each.
  EXPECT_NEAR(ProcessingTimeEstimationModel::estimate(p), std::max(expected, 0.0), 1e-9);
}

}  // namespace
