/*
 * Turns a dataset report, a set of files or a detection value into translated text, most of it
 * HTML for rich-text display. The functions share no changing state and depend on no call order.
 * Strings taken from a report or a file set pass through HTML escaping before they are joined with
 * line breaks. An empty result tells the caller that there is nothing to show.
 */
#include "domain/import/ScanReportTexts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

#include "Common/image/metadataHelpers.h"
#include "Meridane/pipeline/scan/DatasetReport.h"

namespace import {
namespace {

const QString kLineBreak = QStringLiteral("<br/>");

QString escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

}  // namespace

QString unsupportedCameraSummary(const quarn::pipeline::DatasetReport& report) {
  QStringList blocks;
  for (const auto& camera : report.cameras) {
    const auto& description = camera.description;
    // An unsupported camera without a model name would give an entry the user can't identify, so
    // it is left out.
    if (camera.supported || description.model.empty()) continue;
    // The list is left open here, since a lens entry may follow; the closing tag is added when the
    // block is stored. The three values are passed in one arg call, so a "%2" inside a model name
    // is not replaced in turn.
    QString block = QCoreApplication::translate("ScanImagesBackend", "Camera found") +
                    QStringLiteral("<br/><ul><li>%1</li><li>%2</li><li>%3</li>")
                        .arg(escaped(description.model), escaped(description.imageSize),
                             escaped(description.focalLength));
    if (!description.lensModel.empty()) {
      block += QStringLiteral("<li>%1</li>").arg(escaped(description.lensModel));
    }
    blocks << block + QStringLiteral("</ul>");
  }
  return blocks.join(kLineBreak);
}

QString imagesWithoutGpsSummary(const quarn::pipeline::DatasetReport& report) {
  QStringList lines;
  const auto& withoutGps = report.capturesWithoutGps;
  // The first index is tested against the captures before it is used to read one.
  if (!withoutGps.empty() && withoutGps.front() < report.captures.size()) {
    const int count =
        static_cast<int>(withoutGps.size() * report.captures[withoutGps.front()].filePaths.size());
    if (count != 0) {
      // This line carries its own break and the final join adds another, which makes the empty
      // line between the count and the files.
      lines << QCoreApplication::translate("ScanImagesBackend",
                                           "%n image(s) without GPS information.", nullptr, count) +
                   kLineBreak;
    }
  }
  for (const std::uint64_t index : withoutGps) {
    // An index beyond the captures has no files to name and is passed over.
    if (index >= report.captures.size()) continue;
    for (const std::string& path : report.captures[index].filePaths) lines << escaped(path);
  }
  return lines.join(kLineBreak);
}

QString unprocessedFilesSummary(const QSet<QString>& files) {
  // A QSet has no stable order; sorting makes the same files give the same text each time.
  QStringList sorted(files.cbegin(), files.cend());
  std::sort(sorted.begin(), sorted.end());
  QString text;
  for (const QString& file : sorted) text += file.toHtmlEscaped() + kLineBreak;
  return text;
}

QString bandConfigurationSummary(const quarn::pipeline::DatasetReport& report) {
  // With a single configuration no capture differs in its bands, so there is nothing to report.
  if (report.bandConfigurations.size() < 2) return {};
  QStringList lines;
  bool processed = true;  // the first configuration, the most frequent
  // The order of the report matters: whichever configuration comes first is treated as the
  // processed one, and the images of those after it are listed.
  for (const auto& [bands, captures] : report.bandConfigurations) {
    QStringList names;
    for (const std::string& name : quarn::bandsCorrectedNames(bands, false)) names << escaped(name);
    // A named count: lupdate skips a call whose count is a cast.
    const int bandCount = static_cast<int>(bands.size());
    // translate fills in %n and picks the plural form, then the arg calls fill %1 to %3 in order.
    // With 80 of 100 captures in a five-band configuration, the line starts "80 of 100 capture
    // events have 5 band(s)". The names go in last, so a percent sign in them is not read as a
    // placeholder.
    lines << QCoreApplication::translate("ScanImagesBackend",
                                         "%1 of %2 capture events have %n band(s): %3.", nullptr,
                                         bandCount)
                 .arg(captures.size())
                 .arg(report.captures.size())
                 .arg(names.join(QStringLiteral(", ")));
    // The images left out, so that the user can tell which they are.
    if (!processed) {
      for (const std::size_t index : captures) {
        if (index >= report.captures.size()) continue;
        for (const std::string& path : report.captures[index].filePaths) {
          // Rich text collapses ordinary leading spaces, so the indent needs non-breaking ones.
          lines << QStringLiteral("&nbsp;&nbsp;") + escaped(path);
        }
      }
    }
    processed = false;
  }
  return lines.join(kLineBreak);
}

// Value 1 alone announces a correction that uses the targets; 0 and 2 to 5 each give a different
// reason for going without. The sentences stay as literals inside the translate calls because
// lupdate collects them from there.
QString reflectanceTargetDetectionText(int detection) {
  switch (detection) {
    case 0:
      return QCoreApplication::translate(
          "ScanImagesBackend",
          "Reflectance targets could not be found. Performing radiometric correction without "
          "targets.");
    case 1:
      return QCoreApplication::translate(
          "ScanImagesBackend",
          "Reflectance targets found! Performing radiometric correction using reflectance target "
          "information.");
    case 2:
      return QCoreApplication::translate(
          "ScanImagesBackend",
          "Some reflectance targets were not found. Performing radiometric correction without "
          "reflectance targets.");
    case 3:
      return QCoreApplication::translate(
          "ScanImagesBackend",
          "Reflectance targets were found, however, the reflectance factor could not be "
          "determined for all bands. Performing radiometric correction without reflectance "
          "targets.");
    case 4:
      return QCoreApplication::translate(
          "ScanImagesBackend",
          "Reflectance targets were found, however, some of the reflectance target images are "
          "missing information for the radiometric correction. Performing radiometric "
          "correction without reflectance targets.");
    case 5:
      return QCoreApplication::translate(
          "ScanImagesBackend",
          "Reflectance targets were found, however, some bands are not well exposed. Performing "
          "radiometric correction without reflectance targets.");
    default:
      return {};
  }
}

// The name is filled in after translation, so a translator may place %1 anywhere in the sentence.
QString customCameraSupportText(const QString& productName) {
  return QCoreApplication::translate(
             "ScanImagesBackend",
             "Good news! Support for custom cameras can be added to %1 by downloading an XML file.")
      .arg(productName);
}

}  // namespace import
