/*
 * Checks the legend renderer by the numbers it computes and by the pixels it paints into an image,
 * and the QML item that holds such a renderer. Tests feed made-up values in through setValues and
 * change settings() in place; density, height, colours and texts then follow from the two. The
 * pixel checks rest on the layout without padding: histogram bars in rows 0 to 39, the colour bar
 * in rows 44 to 49, texts from row 54. The fixture builds a new renderer for each test, so values
 * and settings carry over only within one.
 */
#include "UiToolkit/appwidgets/HistogramLegendRenderer.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <limits>

#include "UiToolkit/appwidgets/HistogramLegendItem.h"
#include "UiToolkit/theme/DarkPalette.h"
#include "testing/QtPrinters.h"

namespace {

const QColor kBackground("#101010");
const QColor kText("#E5E5E5");

// Coloured values over [min, max], whose value and coloured ranges are the
// histogram's, with no colours yet.
HistogramLegendValues values(double min, double max, std::vector<unsigned long> counts) {
  HistogramLegendValues result;
  result.histogram.min = min;
  result.histogram.max = max;
  result.histogram.buckets = std::move(counts);
  result.coloured = true;
  result.rangeMin = result.colouredMin = min;
  result.rangeMax = result.colouredMax = max;
  // Three decimals give texts such as "0.250", whose width decides whether they fit in the narrow
  // image of valuesThatCannotFitLeaveOutTextsAndTicks.
  result.format = [](double value) { return QString::number(value, 'f', 3); };
  return result;
}

// n colours, no two alike.
std::vector<QColor> ramp(int n) {
  std::vector<QColor> colours;
  // Red alone tells entries apart below 256; after that blue steps by 60, so entry 0 is (0, 255,
  // 10) and entry 256 is (0, 255, 70). Blue stays within 255 up to n = 1280.
  for (int i = 0; i < n; ++i) colours.emplace_back(i % 256, 255 - i % 256, (i / 256) * 60 + 10);
  return colours;
}

class Legend : public ::testing::Test {
 protected:
  void SetUp() override {
    QFont font;
    // A size in pixels keeps the text independent of the screen's resolution.
    font.setPixelSize(13);
    m_renderer.settings().legendFont = font;
    // Opaque colours reach the image unblended, so tests can look for them by exact equality.
    m_renderer.settings().backgroundColor = kBackground;
    m_renderer.settings().legendColor = kText;
  }
  QImage rendered(int width) {
    // The height is read at the time of the call, so settings that change it must be set before.
    QImage image(width, m_renderer.height(), QImage::Format_ARGB32);
    // A new QImage holds arbitrary memory. Cleared to transparent, a row the renderer left alone
    // cannot pass for kBackground.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_renderer.render(&painter, width);
    return image;
  }
  // Whether any pixel of the rows [top, bottom) has `colour`.
  static bool rowsHold(const QImage& image, int top, int bottom, QColor colour) {
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The match is exact: the blended edge of a glyph does not count, only a pixel fully
        // covered by the colour.
        if (image.pixelColor(x, y) == colour) return true;
      }
    }
    return false;
  }

  HistogramLegendRenderer m_renderer;
};

TEST_F(Legend, densityIsTheSharesInAtMost256Bins) {
  struct Case {
    const char* name;
    std::vector<unsigned long> counts;
    std::size_t bins;
  };
  const Case cases[] = {{"few bins stay", {1, 1, 2, 0}, 4},
                        {"512 bins halve", std::vector<unsigned long>(512, 1), 256},
                        {"300 bins merge unevenly", std::vector<unsigned long>(300, 3), 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_renderer.setValues(values(-1.0, 3.0, c.counts));
    const auto& density = m_renderer.density();
    EXPECT_EQ(density.min, -1.0);
    EXPECT_EQ(density.max, 3.0);
    ASSERT_EQ(density.buckets.size(), c.bins);
    float sum = 0.0f;
    for (const float share : density.buckets) sum += share;
    // Up to 256 float additions gather some rounding, hence the tolerance.
    EXPECT_NEAR(sum, 1.0f, 1e-5f);
  }
  m_renderer.setValues(values(0.0, 1.0, {1, 1, 2, 0}));
  // The total is 4, so the shares are quarters and halves, which a float holds exactly; plain
  // equality works.
  EXPECT_EQ(m_renderer.density().buckets, (std::vector<float>{0.25f, 0.25f, 0.5f, 0.0f}));
  m_renderer.setValues(values(0.0, 1.0, std::vector<unsigned long>(512, 1)));
  // Two neighbouring bins of one count each merge into one that holds 2 of the 512.
  EXPECT_FLOAT_EQ(m_renderer.density().buckets[0], 2.0f / 512.0f);
  // A histogram without pixels has no shares rather than NaN ones.
  m_renderer.setValues(values(0.0, 1.0, {0, 0, 0}));
  EXPECT_EQ(m_renderer.density().buckets, (std::vector<float>{0.0f, 0.0f, 0.0f}));

  m_renderer.setValues({});
  EXPECT_TRUE(m_renderer.density().buckets.empty());
  // Without buckets the min is the largest double and no real bound, so check the buckets before
  // using the range.
  EXPECT_EQ(m_renderer.density().min, std::numeric_limits<double>::max());
}

TEST_F(Legend, heightIsTheFontAndTheBarsAndThePadding) {
  const int font = QFontMetrics(m_renderer.settings().legendFont).height();
  EXPECT_EQ(m_renderer.legendTextHeight(), font);
  EXPECT_EQ(m_renderer.height(), font + 54);
  m_renderer.settings().padding = 2;
  // The padding counts twice, above and below: 2 x 2 = 4.
  EXPECT_EQ(m_renderer.height(), font + 54 + 4);
  m_renderer.settings().showHistogram = false;
  // Hiding the histogram takes off 44 rows, its 40 and the gap of 4 under it, which leaves 10 of
  // the 54. The padding set above still counts.
  EXPECT_EQ(m_renderer.height(), font + 10 + 4);
}

TEST_F(Legend, colourForValueInsideAndOutsideTheColouredRange) {
  HistogramLegendValues given = values(0.0, 1.0, std::vector<unsigned long>(256, 1));
  const std::vector<QColor> colours = ramp(256);
  given.colours = colours;
  m_renderer.setValues(given);
  EXPECT_EQ(m_renderer.colorForValue(0.0), colours.front());
  // With 256 colours over [0, 1], the value 0.5 falls on index 0.5 x 256 = 128.
  EXPECT_EQ(m_renderer.colorForValue(0.5), colours[128]);
  // The top of the range is one past the last bin.
  EXPECT_EQ(m_renderer.colorForValue(1.0), colours.back());

  const QColor outOfRange = DarkPalette::getNeutralBarelyDark();
  ASSERT_EQ(m_renderer.settings().outOfRangeBarColor, outOfRange);
  struct Case {
    const char* name;
    QColor below, above;
    double value;
    QColor expected;
  };
  // An invalid QColor means that no end colour is given, and the setting's out-of-range colour
  // steps in. The value 0.5 is the middle of [0, 1] and of [0.25, 0.75] alike, so it meets index
  // 128 whichever of them the ramp spans.
  const Case cases[] = {
      {"no end colours below", QColor(), QColor(), 0.1, outOfRange},
      {"no end colours above", QColor(), QColor(), 0.9, outOfRange},
      {"below", Qt::black, Qt::white, 0.1, Qt::black},
      {"above", Qt::black, Qt::white, 0.9, Qt::white},
      {"inside", Qt::black, Qt::white, 0.5, colours[128]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramLegendValues shown = given;
    shown.colouredMin = 0.25;
    shown.colouredMax = 0.75;
    shown.belowColour = c.below;
    shown.aboveColour = c.above;
    m_renderer.setValues(shown);
    EXPECT_EQ(m_renderer.colorForValue(c.value), c.expected);
  }
  // Without colours every bar is out of range, inside the range as well.
  HistogramLegendValues colourless = given;
  colourless.colours.clear();
  colourless.aboveColour = Qt::red;
  m_renderer.setValues(colourless);
  EXPECT_EQ(m_renderer.colorForValue(0.5), QColor(Qt::red));
  // A histogram of one value takes the first colour.
  HistogramLegendValues flat = given;
  // Both ranges have no width here, so a position taken as offset over width would be 0 / 0.
  flat.histogram.min = flat.histogram.max = flat.colouredMin = flat.colouredMax = 0.5;
  m_renderer.setValues(flat);
  EXPECT_EQ(m_renderer.colorForValue(0.5), colours.front());
  // Uncoloured values have no colour at all.
  given.coloured = false;
  m_renderer.setValues(given);
  // This is a valid, fully transparent colour; a default QColor() is invalid and would not compare
  // equal.
  EXPECT_EQ(m_renderer.colorForValue(0.5), QColor(0, 0, 0, 0));
}

TEST_F(Legend, valuesSpanTheValueRangeInTheGivenFormat) {
  // The histogram covers only [0.2, 0.8], which shows that the texts follow rangeMin and rangeMax
  // instead.
  HistogramLegendValues given = values(0.2, 0.8, {1, 2, 3, 4});
  given.rangeMin = 0.0;
  given.rangeMax = 1.0;
  given.format = [](double value) { return QString::number(value, 'f', 2) + " u"; };
  m_renderer.setValues(given);
  struct Case {
    int count;
    std::vector<QString> expected;
  };
  // Five values lie 1 / (5 - 1) = 0.25 apart with both ends included. A single value has no such
  // step and takes the middle; zero or fewer give no texts.
  const Case cases[] = {{5, {"0.00 u", "0.25 u", "0.50 u", "0.75 u", "1.00 u"}},
                        {2, {"0.00 u", "1.00 u"}},
                        {1, {"0.50 u"}},
                        {0, {}},
                        {-3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    m_renderer.settings().numLegendValues = c.count;
    EXPECT_EQ(m_renderer.computeFormattedLegendValues(), c.expected);
  }
  given.format = nullptr;
  m_renderer.setValues(given);
  EXPECT_EQ(m_renderer.formatLegendValue(0.25), "0.25");
  given.coloured = false;
  m_renderer.setValues(given);
  EXPECT_TRUE(m_renderer.computeFormattedLegendValues().empty());
}

TEST_F(Legend, nothingIsDrawnWithoutColouringOrHistogram) {
  HistogramLegendValues given = values(0.0, 1.0, {1, 2, 3, 4});
  given.colours = ramp(4);
  m_renderer.setValues(given);
  // Shows first that these values do paint a background, so that the two absences below mean
  // something.
  EXPECT_TRUE(rowsHold(rendered(200), 0, m_renderer.height(), kBackground));
  given.coloured = false;
  m_renderer.setValues(given);
  EXPECT_FALSE(rowsHold(rendered(200), 0, m_renderer.height(), kBackground));
  given.coloured = true;
  given.histogram.buckets.clear();
  m_renderer.setValues(given);
  EXPECT_FALSE(rowsHold(rendered(200), 0, m_renderer.height(), kBackground));
}

TEST_F(Legend, barsTakeTheColourOfTheirCentreValue) {
  HistogramLegendValues given = values(0.0, 4.0, {1, 2, 3, 4});
  given.colours = ramp(4);
  m_renderer.setValues(given);
  m_renderer.settings().showUserSetIndicator = false;
  const QImage image = rendered(400);
  for (int bin = 0; bin < 4; ++bin) {
    SCOPED_TRACE(bin);
    // Each of the 4 bins is 400 / 4 = 100 pixels wide, and its centre column stays clear of the
    // bin's edges.
    const int x = bin * 100 + 50;
    const QColor colour = given.colours[std::size_t(bin)];
    ASSERT_EQ(m_renderer.colorForValue(bin + 0.5), colour);
    // For the third bin that is 0.3 / 0.4 x 40 = 30, so its bar fills rows 10 to 39.
    const int height = (bin + 1) * 10;  // share / largest share x 40
    EXPECT_EQ(image.pixelColor(x, 40 - height), colour);
    EXPECT_EQ(image.pixelColor(x, 39), colour);
    // The last bar is 40 high and starts at row 0, so there is no row above it to look at.
    if (bin < 3) {
      EXPECT_EQ(image.pixelColor(x, 40 - height - 1), kBackground);
    }
    EXPECT_EQ(image.pixelColor(x, 44), colour);  // the colour bar
    EXPECT_EQ(image.pixelColor(x, 49), colour);
  }
  EXPECT_TRUE(rowsHold(image, 54, image.height(), kText));  // the values
}

TEST_F(Legend, markersSitAtTheColouredBoundsClampedToTheLegend) {
  const QColor marker = DarkPalette::getPrimaryBlue();
  struct Case {
    const char* name;
    double colouredMin, colouredMax;
    int minColumn, maxColumn;  // where the markers are
    int emptyColumn;           // where none is
  };
  // At 400 pixels over [0, 10] a unit is 40 pixels, so 2 and 8 land on columns 80 and 320. Bounds
  // of -2 and 12 are held at the first and last columns, 0 and 399.
  const Case cases[] = {{"inside", 2.0, 8.0, 80, 320, 20},
                        {"outside both ends", -2.0, 12.0, 0, 399, 80}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HistogramLegendValues given = values(0.0, 10.0, std::vector<unsigned long>(10, 1));
    given.colouredMin = c.colouredMin;
    given.colouredMax = c.colouredMax;
    m_renderer.setValues(given);
    const QImage image = rendered(400);
    // The top of the histogram, its middle and the last row of the colour bar: a marker crosses
    // both parts.
    for (const int y : {0, 20, 49}) {
      EXPECT_EQ(image.pixelColor(c.minColumn, y), marker) << y;
      EXPECT_EQ(image.pixelColor(c.maxColumn, y), marker) << y;
      EXPECT_NE(image.pixelColor(c.emptyColumn, y), marker) << y;
    }
  }
}

TEST_F(Legend, valuesThatCannotFitLeaveOutTextsAndTicks) {
  m_renderer.setValues(values(0.0, 1.0, {1, 2, 3, 4}));
  m_renderer.settings().showUserSetIndicator = false;
  // The first row under the colour bar, so ticks and texts both lie below it.
  const int textTop = 50;
  EXPECT_TRUE(rowsHold(rendered(450), textTop, m_renderer.height(), kText));
  // Half a spacing of 7.5 pixels holds no "0.250" even at 4 pixels; the
  // ticks, from the colour bar into the gap below it, go too.
  EXPECT_FALSE(rowsHold(rendered(60), 44, m_renderer.height(), kText));
}

TEST_F(Legend, oneValueIsCentredAndNoneDrawsNoTick) {
  m_renderer.setValues(values(0.0, 1.0, {1, 2, 3, 4}));
  m_renderer.settings().showUserSetIndicator = false;
  m_renderer.settings().numLegendValues = 1;
  QImage image = rendered(400);
  // The middle of 400 columns falls between 199 and 200, so either may hold the tick. Row 52 lies
  // between colour bar and texts, where no glyph can be taken for it.
  EXPECT_TRUE(image.pixelColor(199, 52) == kText || image.pixelColor(200, 52) == kText);
  EXPECT_NE(image.pixelColor(0, 52), kText);
  EXPECT_TRUE(rowsHold(image, 54, image.height(), kText));
  m_renderer.settings().numLegendValues = 0;
  image = rendered(400);
  // The search starts at row 50 instead of 54 to rule out ticks as well as texts.
  EXPECT_FALSE(rowsHold(image, 50, image.height(), kText));
}

TEST_F(Legend, theItemTakesItsValuesAndSetsOnlyChangedSettings) {
  HistogramLegendItem item;
  // The spies must be connected before the first change, as they count only what is emitted
  // afterwards.
  QSignalSpy padding(&item, &HistogramLegendItem::paddingChanged);
  QSignalSpy valuesChanged(&item, &HistogramLegendItem::valuesChanged);
  item.setValues(values(0.0, 1.0, {1, 2, 3, 4}));
  EXPECT_EQ(valuesChanged.count(), 1);
  EXPECT_EQ(item.renderer().density().buckets.size(), 4u);
  EXPECT_TRUE(item.values().coloured);
  item.setPadding(3);
  item.setPadding(3);
  EXPECT_EQ(padding.count(), 1);
  // The implicit height has to follow each setting that alters the renderer's height, or a QML
  // layout bound to it would keep the old size.
  EXPECT_EQ(item.implicitHeight(), item.renderer().height());
  item.setShowHistogram(false);
  EXPECT_EQ(item.implicitHeight(), item.renderer().height());

  item.setValues({});
  // Two in all, one per setValues: the padding and histogram setters in between did not emit it.
  EXPECT_EQ(valuesChanged.count(), 2);
  EXPECT_TRUE(item.renderer().density().buckets.empty());
}

}  // namespace
