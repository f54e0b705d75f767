// The camera database: the built-in document and a user's camera file, parsed and asked for
// cameras, bands and rigs.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Common/image/Metadata.h"
#include "Common/utils/Log.h"
#include "Meridane/cameradb/include/cameradb/CameraDocuments.h"
#include "Meridane/cameradb/include/cameradb/Cameradb.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {
namespace {

// A user's camera file: a camera and a rig of its own, and a mapping onto a built-in camera.
const char kUserFile[] = R"(<?xml version="1.0"?>
<cameraModelDB><version>1</version>
<rigs><rig name="Own rig" exifString="Own"><processing mode="none"/>
<referenceCamera index="0"><band name="Green"/></referenceCamera>
<camera translX="0.01" translY="-0.02" translZ="0" rotX="0.1" rotY="0" rotZ="0" tolRotX="1"><band name="Red"/></camera>
</rig></rigs>
<cameras><camera name="Own_5.5_1280x960"><pixelSize>3.75</pixelSize><principalPointXmm>2.4</principalPointXmm>
<principalPointYmm>1.8</principalPointYmm><lensType>perspective</lensType><f>1466.7</f>
<k1>-0.1</k1><k2>0.14</k2><k3>-0.02</k3><t1>0.0003</t1><t2>0.0007</t2>
<pixelValue pixelType="uint16" min="0" max="65535"/>
<bandConfig><band name="Green" centralWaveLength="560" width="20" weight="1"/></bandConfig>
<bandConfig><band name="Red" centralWaveLength="668" width="10" weight="1"/></bandConfig></camera>
</cameras>
<mappings><mapping exif="Other_5.5_1280x960" camera="Own_5.5_1280x960"/></mappings>
</cameraModelDB>)";

std::vector<image::Metadata> images() {
  std::vector<image::Metadata> result(4);
  result[0].make = "DJI";
  result[0].model = "FC6310";
  result[0].focalLength = 8.8;
  result[0].width = 5472;
  result[0].height = 3648;
  result[1].make = "MicaSense";
  result[1].model = "RedEdge-M";
  result[1].focalLength = 5.5;
  result[1].width = 1280;
  result[1].height = 960;
  result[1].bandNames = {"Blue"};
  result[2].model = "Own";
  result[2].focalLength = 5.5;
  result[2].width = 1280;
  result[2].height = 960;
  result[3] = result[2];
  result[3].model = "Other";
  result[3].bandNames = {"Red"};
  return result;
}

void ask(cameradb::Cameradb& db) {
  for (image::Metadata metadata : images()) {
    cameradb::DbCameraParameters parameters;
    (void)db.getCameraParameters(metadata, parameters);
    (void)db.getBandConfig(metadata);
    (void)db.updateMetadataWithBands(metadata);
    std::vector<cameradb::RigInfo> rigs;
    (void)db.getRigInfo(metadata, rigs);
  }
}

}  // namespace

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  target.seeds = {{{"main.xml", cameradb::getFullXMLstr()}}, {{"main.xml", kUserFile}}};
  target.read = [](const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    (void)cameradb::isValidCameraXML(text);
    cameradb::Cameradb asBuiltIn({text, ""});
    ask(asBuiltIn);
    cameradb::Cameradb asUserFile({cameradb::getFullXMLstr(), text});
    ask(asUserFile);
  };
  // A document that does not parse is logged and left out; entries that cannot be used are
  // refused: nothing is thrown.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
