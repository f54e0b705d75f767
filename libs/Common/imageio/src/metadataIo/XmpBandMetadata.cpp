/*
 * Turns band and acquisition metadata into XMP properties, either on a view the caller supplies or
 * on an XMP packet held as text. The packet route parses the text into a temporary view, applies
 * the same setter and serialises the view again, so both routes set the same properties. The
 * setter lets exceptions through; the packet route catches them.
 */
#include "Common/imageio/src/metadataIo/XmpBandMetadata.h"

#include <exception>
#include <vector>

#include "Common/utils/DateTime.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/metadata/ExifView.h"

namespace quarn::imageio {
namespace {

std::vector<std::string> toTexts(const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (const int n : numbers) texts.push_back(std::to_string(n));
  return texts;
}

}  // namespace

void setXmpBandMetadata(const image::Metadata& metadata,
                        velmora::ioimage::metadata::ExifView& view) {
  if (!metadata.bandNames.empty()) {
    view.set<std::vector<std::string>>("Xmp.Camera.BandName", metadata.bandNames);
  }
  if (!metadata.centralWavelengths.empty()) {
    view.set<std::vector<std::string>>("Xmp.Camera.CentralWavelength",
                                       toTexts(metadata.centralWavelengths));
  }
  if (!metadata.wavelengthFwhms.empty()) {
    view.set<std::vector<std::string>>("Xmp.Camera.WavelengthFWHM",
                                       toTexts(metadata.wavelengthFwhms));
  }
  const image::ExtraMetadata& extra = metadata.extraMetadata;
  // One entry is stored as a plain string and several as a list, so the form of this property
  // depends on the count.
  if (extra.radiometricCorrection.size() == 1) {
    view.set<std::string>("Xmp.velmora.RadiometricCorrection", extra.radiometricCorrection[0]);
  } else if (extra.radiometricCorrection.size() > 1) {
    view.set<std::vector<std::string>>("Xmp.velmora.RadiometricCorrection",
                                       extra.radiometricCorrection);
  }
  // A UTC time above zero takes precedence over the text with an unknown zone, so one call sets at
  // most one of the two time properties. The duration is written only together with one of them.
  if (extra.acquisitionDateTimeUtc > 0) {
    view.set<std::string>("Xmp.Camera.AcquisitionDuration",
                          std::to_string(extra.acquisitionDuration));
    view.set<std::string>(
        "Xmp.velmora.AcquisitionDateTimeUTC",
        utils::timeToString(static_cast<long>(extra.acquisitionDateTimeUtc), true));
  } else if (!extra.acquisitionDateTimeUnknownZone.empty()) {
    view.set<std::string>("Xmp.Camera.AcquisitionDuration",
                          std::to_string(extra.acquisitionDuration));
    view.set<std::string>("Xmp.velmora.AcquisitionDateTimeUnknownZone",
                          extra.acquisitionDateTimeUnknownZone);
  }
}

bool writeXmlXmpBandMetadata(const image::Metadata& metadata, std::string& packet) {
  try {
    velmora::ioimage::metadata::ExifView view;
    view.resetXmpFromXml(packet);
    setXmpBandMetadata(metadata, view);
    packet = view.getXmpAsXml();
    return true;
  } catch (const std::exception& e) {
    QUARN_LOG(log::LogLevel::ERROR) << "[" << e.what() << "]";
    return false;
  }
}

}  // namespace quarn::imageio
