#pragma once

// Reads written PDF files back with poppler's tools (pdfinfo, pdftotext,
// pdfimages, pdffonts, pdftoppm), independently of the code that wrote them.

#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>

#include <string>
#include <vector>

#include "Common/utils/testing/RunProgram.h"

namespace quarn::reporting::testing {

// A word as pdftotext -bbox places it, in points from the page's top-left corner.
struct PdfWord {
  int page = 0;  // 1-based
  double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  QString text;
};

// One line of pdfimages -list.
struct PdfImage {
  int page = 0;
  int width = 0;
  int height = 0;
  int xPpi = 0;
  int yPpi = 0;
};

inline QString runTool(const std::vector<std::string>& arguments) {
  const quarn::testing::ProgramResult result = quarn::testing::runProgram(arguments, true);
  if (!result.succeeded()) return QString();
  return QString::fromStdString(result.output);
}

// "Pages", "Page size", "Creator", ... as pdfinfo prints them.
inline QMap<QString, QString> pdfInfo(const QString& path) {
  QMap<QString, QString> fields;
  for (const QString& line : runTool({"pdfinfo", path.toStdString()}).split('\n')) {
    const int colon = line.indexOf(':');
    if (colon > 0) fields[line.left(colon)] = line.mid(colon + 1).trimmed();
  }
  return fields;
}

inline QVector<PdfWord> pdfWords(const QString& path) {
  QVector<PdfWord> words;
  const QString html = runTool({"pdftotext", "-bbox", path.toStdString(), "-"});
  static const QRegularExpression tag(
      QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                     "yMax=\"([0-9.]+)\">([^<]*)</word>"));
  int page = 0;
  auto matches = tag.globalMatch(html);
  while (matches.hasNext()) {
    const auto match = matches.next();
    if (match.captured(0) == QLatin1String("<page ")) {
      ++page;
      continue;
    }
    words.append({page, match.captured(1).toDouble(), match.captured(2).toDouble(),
                  match.captured(3).toDouble(), match.captured(4).toDouble(),
                  match.captured(5)});
  }
  return words;
}

// The words of one page that read `text`.
inline QVector<PdfWord> wordsOf(const QVector<PdfWord>& words, int page, const QString& text) {
  QVector<PdfWord> result;
  for (const PdfWord& word : words) {
    if (word.page == page && word.text == text) result.append(word);
  }
  return result;
}

inline QString pdfText(const QString& path, int page) {
  return runTool({"pdftotext", "-layout", "-f", std::to_string(page), "-l", std::to_string(page),
                  path.toStdString(), "-"});
}

inline QVector<PdfImage> pdfImages(const QString& path) {
  QVector<PdfImage> images;
  const QStringList lines = runTool({"pdfimages", "-list", path.toStdString()}).split('\n');
  // two header lines, then: page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
  for (int i = 2; i < lines.size(); ++i) {
    const QStringList f = lines[i].split(' ', Qt::SkipEmptyParts);
    if (f.size() < 14) continue;
    images.append({f[0].toInt(), f[3].toInt(), f[4].toInt(), f[12].toInt(), f[13].toInt()});
  }
  return images;
}

inline QString pdfFonts(const QString& path) { return runTool({"pdffonts", path.toStdString()}); }

// One page rasterised at 72 dpi: one pixel per point.
inline QImage pdfPage(const QString& path, int page) {
  QTemporaryDir dir;
  const QString prefix = dir.filePath(QStringLiteral("page"));
  runTool({"pdftoppm", "-r", "72", "-png", "-singlefile", "-f", std::to_string(page), "-l",
           std::to_string(page), path.toStdString(), prefix.toStdString()});
  return QImage(prefix + QStringLiteral(".png"));
}

}  // namespace quarn::reporting::testing
