#pragma once

// The rich texts a scan's warnings and errors are made of, from its dataset
// report. Everything that comes from the images or the file system (camera
// models, lens names, sizes, paths) is HTML-escaped, so that a name with
// markup is shown as written and never fetches anything. Translated in the
// context "ScanImagesBackend". Any thread.

#include <QSet>
#include <QString>

namespace quarn::pipeline {
struct DatasetReport;
}

namespace import {

// Per unsupported camera with a model: "Camera found" and a list of model,
// image size, focal length and (when known) lens model; blocks joined by <br/>.
QString unsupportedCameraSummary(const quarn::pipeline::DatasetReport& report);
// The count of images without GPS, an empty line, then one file per line.
QString imagesWithoutGpsSummary(const quarn::pipeline::DatasetReport& report);
// Each file followed by a line break, in path order.
QString unprocessedFilesSummary(const QSet<QString>& files);
// One line per band configuration, naming its bands, the processed one
// first; under each other one, its images, one per line. Empty with fewer
// than two configurations.
QString bandConfigurationSummary(const quarn::pipeline::DatasetReport& report);
// The sentence about the reflectance targets for a detection value 0 to 5;
// empty for any other value.
QString reflectanceTargetDetectionText(int detection);
// "Good news! Support for custom cameras can be added to <productName> ..."
QString customCameraSupportText(const QString& productName);

}  // namespace import
