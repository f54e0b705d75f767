/*
 * Builds XMP packets as text and parses them into in-memory views, so that tests need no image
 * file for them, and resolves paths of shared samples.
 */
#include "Velmora/radiometry/metadata/tests/TestViews.h"

namespace velmora::radiometry::testing {
namespace {

const char* namespaceUri(const std::string& prefix) {
  if (prefix == "Camera") return "http://pix4d.com/1.0/";
  if (prefix == "DLS") return "http://micasense.com/DLS/1.0/";
  if (prefix == "MicaSense") return "http://micasense.com/MicaSense/1.0/";
  // A prefix not matched above, a misspelt one included, ends up here without an error.
  return "http://www.dji.com/drone-dji/1.0/";
}

}  // namespace

// Prefixes, names and items are pasted in unescaped, so they must already be valid XML text. An
// empty list yields the outer frame without properties.
velmora::ioimage::metadata::ExifView viewWithXmp(const std::vector<XmpProperty>& properties) {
  std::string xml =
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
      "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">";
  for (const XmpProperty& property : properties) {
    const std::string tag = property.prefix + ":" + property.name;
    xml += "<rdf:Description rdf:about=\"\" xmlns:" + property.prefix + "=\"" +
           namespaceUri(property.prefix) + "\"><" + tag + ">";
    // One item becomes plain text; two become two rdf:li entries, and none gives an empty
    // sequence.
    if (property.items.size() == 1) {
      xml += property.items[0];
    } else {
      xml += "<rdf:Seq>";
      for (const std::string& item : property.items) xml += "<rdf:li>" + item + "</rdf:li>";
      xml += "</rdf:Seq>";
    }
    xml += "</" + tag + "></rdf:Description>";
  }
  xml += "</rdf:RDF></x:xmpmeta>";
  velmora::ioimage::metadata::ExifView view;
  view.resetXmpFromXml(xml);
  return view;
}

std::string sampleFile(const std::string& relativePath) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relativePath;
}

}  // namespace velmora::radiometry::testing
