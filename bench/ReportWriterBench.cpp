/*
 * Draws the same 300 pages in two ways and compares their time, file size and peak memory. The
 * benchmark runs writeReport and then paintPlainly, each in a forked child through measured, which
 * starts Qt, calls the writer and hands three numbers back to the parent. Both writers take their
 * table texts from cell and their pictures from mapPicture, which depend on nothing but their
 * arguments, so the two files carry the same content without any shared state. The parent turns
 * the numbers into counters and checks them against fixed bounds.
 */
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygon>
#include <QRandomGenerator>
#include <QSharedPointer>

#include <chrono>
#include <cstdio>
#include <string>

#include "BenchFolder.h"
#include "ForkedRun.h"
#include "UiToolkit/reporting/ReportWriter.h"

// A long report through the layout engine: 300 map-layer pages, each with a 40-row table and
// two 1000 x 900 pictures (map and legend), beside the same texts and pictures painted straight
// onto a QPdfWriter without any layout, in the same run. Each path runs in a forked child of
// its own, so that its peak resident size is its own.

namespace {

using quarn::bench::ChildFigures;
using quarn::bench::runForked;
using quarn::reporting::PageDesign;
using quarn::reporting::ReportTableModel;
using quarn::reporting::ReportTheme;
using quarn::reporting::ReportWriter;

constexpr int kPages = 300;
constexpr int kRows = 40;
const QSize kPicture(1000, 900);

// Made before the runs fork, so that the children write into the parent's folder, which goes
// when the program ends (a child leaves without running destructors).
const quarn::bench::BenchFolder kFolder("reportwriter_bench");

std::string benchPath(const char* name) { return kFolder.path + "/" + name; }

// A map-like picture, different on every page: flat fields, tracks and labels.
QImage mapPicture(int page, int which) {
  QImage image(kPicture, QImage::Format_RGB32);
  // The seed is unique to each picture: page 0 uses 1 and 2, page 1 uses 3 and 4, and page 299
  // uses 599 and 600. Both children therefore paint identical pictures, and no picture repeats
  // within a report.
  QRandomGenerator random(static_cast<quint32>(page * 2 + which + 1));
  image.fill(QColor::fromHsv(random.bounded(360), 60, 200));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int field = 0; field < 40; ++field) {
    QPolygon shape;
    const QPoint centre(random.bounded(kPicture.width()), random.bounded(kPicture.height()));
    for (int corner = 0; corner < 6; ++corner) {
      // The upper bound is exclusive, so a corner lies -150 to 149 pixels from the centre on each
      // axis. Near an edge it can fall outside the image, where the painter clips it.
      shape << centre + QPoint(random.bounded(-150, 150), random.bounded(-150, 150));
    }
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor::fromHsv(random.bounded(360), 120 + random.bounded(100), 180));
    painter.drawPolygon(shape);
  }
  painter.setPen(QPen(Qt::white, 5));
  for (int track = 0; track < 10; ++track) {
    painter.drawLine(random.bounded(kPicture.width()), random.bounded(kPicture.height()),
                     random.bounded(kPicture.width()), random.bounded(kPicture.height()));
  }
  painter.setPen(Qt::black);
  for (int label = 0; label < 15; ++label) {
    painter.drawText(random.bounded(kPicture.width()), random.bounded(kPicture.height()),
                     QStringLiteral("Parcel %1-%2").arg(page).arg(label));
  }
  return image;
}

QString cell(int page, int row, int column) {
  return column == 0 ? QStringLiteral("Statistic %1 of page %2").arg(row).arg(page)
                     : QString::number(page * 0.37 + row * 1.5, 'f', 2);
}

// Roboto and A4 are repeated by hand in paintPlainly. Change them in both places, or the ratios
// compare different pages.
ReportTheme benchTheme() {
  ReportTheme theme;
  theme.textTheme = {QFont::Normal, QStringLiteral("Roboto"), {}, Qt::black, Qt::white};
  theme.headerTheme = {QFont::Bold, QStringLiteral("Roboto"), {}, Qt::white, QColor(40, 60, 90)};
  theme.pageSize = QPageSize(QPageSize::A4);
  return theme;
}

// {milliseconds, file size in kB, peak resident size in kB} of `work` writing `path`.
ChildFigures measured(const std::string& path, const std::function<void(const QString&)>& work) {
  // The clock starts before the application is built, so both paths pay for Qt's start-up in their
  // time.
  const auto start = std::chrono::steady_clock::now();
  // QGuiApplication keeps references to argc and argv, so these locals are declared before it and
  // outlive it.
  int argc = 1;
  char name[] = "bench";
  char* argv[] = {name, nullptr};
  // The platform is chosen while QGuiApplication is constructed, so this has to come first. With
  // offscreen the child needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  work(QString::fromStdString(path));
  const long ms = static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::steady_clock::now() - start)
                                        .count());
  // The size is read from disk after `work` has returned, so `work` must have finished and closed
  // its file by then. The division drops any part of a kilobyte.
  return {ms, static_cast<long>(QFileInfo(QString::fromStdString(path)).size() / 1024),
          quarn::bench::statusKb("VmHWM")};
}

// Each page's table and pictures are made inside the loop, so the cost of making them counts in
// the time, as it does in paintPlainly.
void writeReport(const QString& path) {
  ReportWriter writer(benchTheme(), path, QStringLiteral("bench"));
  writer.setProductAndVersionText(QStringLiteral("Report benchmark 1.0"));
  for (int page = 0; page < kPages; ++page) {
    auto table = QSharedPointer<ReportTableModel>::create(QStringLiteral("Statistics"));
    table->setColumnHeaders({QStringLiteral("Name"), QStringLiteral("Value")});
    for (int row = 0; row < kRows; ++row) table->addItem({cell(page, row, 0), cell(page, row, 1)});
    writer.addImageLayerPage(PageDesign::DoubleColumn, QStringLiteral("Layer %1").arg(page),
                             QStringLiteral("Field survey"), mapPicture(page, 0),
                             mapPicture(page, 1), QStringLiteral("Legend"), {}, {}, table,
                             QString::number(page));
  }
  writer.finish();
}

// The same texts and pictures at fixed places, one page at a time.
void paintPlainly(const QString& path) {
  QPdfWriter document(path);
  document.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
  // Set before the painter begins, so that the coordinates below count in 1/300 inch. An A4 page
  // is then about 2480 units wide and 3507 high.
  document.setResolution(300);
  document.setCreator(QStringLiteral("bench"));
  // Declared after the document, so it is destroyed first: painting ends, then the writer closes
  // the file, all before measured asks for its size.
  QPainter painter(&document);
  const QFont title(QStringLiteral("Roboto"), 19);
  const QFont body(QStringLiteral("Roboto"), 9);
  for (int page = 0; page < kPages; ++page) {
    // The document already has its first page when painting begins. A call for page 0 as well
    // would put a blank page in front and make 301.
    if (page > 0) document.newPage();
    painter.setFont(title);
    painter.drawText(QRect(217, 217, 1725, 300), Qt::AlignLeft, QStringLiteral("Layer %1").arg(page));
    painter.setFont(body);
    painter.drawText(QRect(217, 400, 1725, 100), Qt::AlignLeft, QStringLiteral("Field survey"));
    painter.drawImage(QRectF(217, 592, 996, 896), mapPicture(page, 0));
    painter.drawText(QRect(1263, 592, 996, 60), Qt::AlignLeft, QStringLiteral("Statistics"));
    painter.drawText(QRect(1263, 660, 500, 60), Qt::AlignLeft, QStringLiteral("Name"));
    painter.drawText(QRect(1763, 660, 500, 60), Qt::AlignLeft, QStringLiteral("Value"));
    for (int row = 0; row < kRows; ++row) {
      // Rows are 60 units apart: row 0 starts at 720 and row 39 at 3060, ending at 3120, above the
      // legend title at 3200. More rows in kRows would run into it.
      const int y = 720 + row * 60;
      painter.drawText(QRect(1263, y, 500, 60), Qt::AlignLeft, cell(page, row, 0));
      painter.drawText(QRect(1763, y, 500, 60), Qt::AlignRight, cell(page, row, 1));
    }
    painter.drawText(QRect(1263, 3200, 996, 60), Qt::AlignLeft, QStringLiteral("Legend"));
    painter.drawImage(QRectF(1263, 3270, 996, 896), mapPicture(page, 1));
    painter.drawText(QRect(217, 3240, 1500, 60), Qt::AlignLeft,
                     QStringLiteral("Report benchmark 1.0"));
    painter.drawText(QRect(2150, 3240, 113, 60), Qt::AlignLeft, QString::number(page + 1));
  }
}

void BM_reportOf300MapPages(benchmark::State& state) {
  ChildFigures engine{};
  ChildFigures plain{};
  for (auto _ : state) {
    // The children run one after the other, so they don't compete for the processor. If the first
    // fails, the second isn't started.
    const bool ok =
        runForked([] { return measured(benchPath("report-engine.pdf"), writeReport); }, engine) &&
        runForked([] { return measured(benchPath("report-plain.pdf"), paintPlainly); }, plain);
    if (!ok) {
      state.SkipWithError("a child failed");
      return;
    }
  }
  // Index 0 is milliseconds, 1 the file size in kB and 2 the peak in kB, in the order measured
  // returns them. The floor of 1 keeps a zero from the plain run from dividing.
  const double timeRatio = static_cast<double>(engine[0]) / std::max(1L, plain[0]);
  const double sizeRatio = static_cast<double>(engine[1]) / std::max(1L, plain[1]);
  state.counters["engine_s"] = engine[0] / 1000.0;
  state.counters["plain_s"] = plain[0] / 1000.0;
  state.counters["time_ratio"] = timeRatio;
  state.counters["engine_MB"] = engine[1] / 1024.0;
  state.counters["plain_MB"] = plain[1] / 1024.0;
  state.counters["size_ratio"] = sizeRatio;
  state.counters["engine_peak_MB"] = engine[2] / 1024.0;
  state.counters["plain_peak_MB"] = plain[2] / 1024.0;
  // The peak bound applies to the engine alone, while time and size are judged against the plain
  // run. At 4500 ms against 3000 ms the ratio is 1.5, which still passes. A miss sets the counter
  // to 0 and prints a line, but doesn't fail the benchmark.
  const bool within = timeRatio <= 1.5 && sizeRatio <= 1.1 && engine[2] / 1024.0 < 600;
  state.counters["within_bounds"] = within ? 1 : 0;
  if (!within) {
    std::fprintf(stderr, "outside the bounds (1.5x the time, 1.1x the size, 600 MB peak)\n");
  }
}
// Real time, because the work happens in child processes, whose processor time isn't the parent's
// own.
BENCHMARK(BM_reportOf300MapPages)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
