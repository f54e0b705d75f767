// The painting helpers run on pool threads (reports, snapshots): nothing in them may need the
// GUI thread, and Qt says so in warnings, which fail this test.

#include <gtest/gtest.h>

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>
#include <QtConcurrent>

#include "UiToolkit/qthelpers/Drawing.h"
#include "UiToolkit/qthelpers/PaintedImage.h"
#include "UiToolkit/qthelpers/PaintedText.h"
#include "testing/WindowTesting.h"

namespace quarn::qthelpers {
namespace {

// Pool threads can report at the same moment, so appends to the list take this lock. The test
// reads the list without it, once the runs have finished and the handler is restored.
QMutex messagesMutex;
QStringList messages;

// Debug and info messages are dropped, so that chatter does not fail the test; warnings and worse
// are kept.
void recordWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  QMutexLocker lock(&messagesMutex);
  messages << message;
}

// What a map picture on a worker thread does with the helpers.
QImage paintOnThisThread(const QString& svgPath) {
  QImage picture(400, 300, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  drawPolygon(painter, {{10, 10}, {390, 10}, {390, 290}, {10, 290}},
              {{{100, 100}, {200, 100}, {200, 200}}}, QColor(0, 128, 0, 120), Qt::black, 2);
  drawPolyline(painter, {{0, 0}, {400, 300}}, Qt::red, 3);
  drawRectangle(painter, Qt::gray, 20, 20, 50, 30, 5);

  PaintedImage compass;
  compass.setImage(colorizedImage(svgImage(svgPath, {75, 75}), Qt::darkBlue));
  compass.setRelativeGeometry({Anchor::TopRight, 8, 8, {75, 75}});
  compass.computeFinalSize(painter, 0);
  compass.draw(painter, picture.rect(), 0);

  PaintedTextTheme theme;
  theme.family = QStringLiteral("DejaVu Sans");
  theme.substitutions = QStringList{QStringLiteral("Noto Sans")};
  theme.color = Qt::black;
  const auto label = PaintedText::create(theme, 12);
  label->setText(QStringLiteral("Field 4\nNorth block"));
  label->setRelativeAnchor(Anchor::BottomRight);
  label->computeFinalSizeWithBackground(painter, PaintedText::defaultMargins(), 0);
  label->drawWithBackground(painter, {400, 300}, QColor(255, 255, 255, 200),
                            PaintedText::defaultMargins(), 4, 0);
  // Detaches the painter while the image is still in place. Left to its destructor, it would end
  // only after the return value had been made from the image.
  painter.end();
  return picture;
}

TEST(WorkerThread, paintingHelpersRaiseNoQtWarningsOffTheGuiThread) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString svgPath = dir.filePath("compass.svg");
  QFile file(svgPath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
<polygon points="5,0 10,10 0,10" fill="#000000"/></svg>)");
  // Closing flushes the buffered text, which the threads then read through the path.
  file.close();

  // The handler is process-wide, so it goes in before the first run starts and comes out only
  // after the last has finished.
  const QtMessageHandler previous = qInstallMessageHandler(recordWarnings);
  QList<QFuture<QImage>> runs;
  for (int i = 0; i < 4; ++i) runs << QtConcurrent::run(paintOnThisThread, svgPath);
  QList<QImage> pictures;
  // result() blocks until its run is done, so after this loop no thread still needs the handler or
  // the temporary directory.
  for (QFuture<QImage>& run : runs) pictures << run.result();
  qInstallMessageHandler(previous);

  EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
  ASSERT_FALSE(pictures.isEmpty());
  desktop::testing::saveScreenshot("paintingHelpersOnAWorkerThread", pictures.first());
  for (const QImage& picture : pictures) {
    EXPECT_EQ(picture, pictures.first());  // each thread paints the same picture
    // The compass is 75 wide with a margin of 8, so x = 400 - 8 - 37 = 355 is near its middle and
    // y = 68 is 60 rows down, inside the triangle. Qt::darkBlue has blue 128; the SVG's own black
    // would give 0.
    EXPECT_EQ(qBlue(picture.pixel(400 - 8 - 37, 8 + 60)), 128);  // the colourised compass
  }
}

}  // namespace
}  // namespace quarn::qthelpers
