// An annotation file of a legacy project as the import converts it from the obsolete format, and
// the converted document as it is written out.
#include <QJsonDocument>
#include <QString>

#include "Common/utils/Log.h"
#include "domain/core/services/project/migration/LegacyAnnotationJson.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  target.seeds = {
      {{"main.json", R"({"type": "FeatureCollection", "version": "1.5", "features": [
{"type": "Feature", "geometry": {"type": "Point", "coordinates": [10.0, 50.0]},
 "properties": {"name": "Cow", "color": "#ff0000", "attachmentName": "old"},
 "attachments": [{"attachmentName": "First photo", "attachmentPath": "photos/DJI_0020.JPG"},
                 {"attachmentName": "Second photo", "attachmentPath": "photos/DJI_0025.JPG"},
                 {"attachmentName": "no path"}, {"attachmentPath": "no name"}, 7]},
{"type": "Feature", "geometry": null, "properties": {}},
{"type": "Feature", "properties": [], "attachments": {"attachmentName": "x"}},
"not a feature"]})"}},
      {{"main.json", R"({"type": "FeatureCollection", "features": [
{"type": "Feature", "geometry": {"type": "Polygon", "coordinates": [[[10, 50], [10.1, 50], [10, 50.1], [10, 50]]]},
 "properties": {"name": "Field", "attachmentName": ["Photo"], "attachmentPath": ["photos/a.jpg"]}}],
 "crs": {"type": "name", "properties": {"name": "EPSG:4326"}}})"}},
      {{"main.json", R"({"features": [{"attachments": [], "properties": {"a": 1e308, "b": "\u00e9\ud83d\ude00"}}], "extra": [true, false, null]})"}},
  };
  target.read = [](const std::string& path) {
    const LegacyAnnotationJson annotations = convertLegacyAnnotationJson(QString::fromStdString(path));
    (void)QJsonDocument(annotations.object).toJson();
  };
  // Files that are no JSON object come back unreadable; nothing is thrown.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
