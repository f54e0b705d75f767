#include "Common/imageio/src/geotiffReaderIo/TiffXmp.h"

#include <cpl_error.h>
#include <gdal.h>

#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/TiffReader.h"
#include "Common/imageio/src/metadataIo/XmpBandMetadata.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/gdal/Gdal.h"

namespace quarn::imageio {
namespace {

constexpr const char* kXmpDomain = "xml:XMP";

void warnNotWritten(const std::string& path) {
  QUARN_LOG(log::LogLevel::WARNING) << "Couldn't write XMP in " << path
                                    << ", which can produce bad data when this file is imported"
                                    << velmora::gdal::lastErrorReason();
}

}  // namespace

bool overwriteXmpInTiff(const std::string& path, const std::string& packet) {
  // Only the TIFF driver stores the packet in the file itself; others would put it in a side
  // file and report success.
  const char* const tiffOnly[] = {"GTiff", nullptr};
  velmora::gdal::clearLastError();
  GDALDatasetH dataset =
      GDALOpenEx(path.c_str(), GDAL_OF_RASTER | GDAL_OF_UPDATE, tiffOnly, nullptr, nullptr);
  if (dataset == nullptr) {
    QUARN_LOG(log::LogLevel::WARNING)
        << "Couldn't open file " << path << velmora::gdal::lastErrorReason();
    return false;
  }
  char* entries[] = {const_cast<char*>(packet.c_str()), nullptr};
  const bool set = GDALSetMetadata(dataset, entries, kXmpDomain) == CE_None;
  // GDAL writes the packet while closing and only reports a failure there through its error
  // state.
  CPLErrorReset();
  GDALClose(dataset);
  const bool stored = set && CPLGetLastErrorType() != CE_Failure;
  if (!stored) {
    warnNotWritten(path);
  }
  return stored;
}

bool overwriteXmpInTiff(const std::string& path, const image::Metadata& metadata) {
  std::string packet;
  if (!writeXmlXmpBandMetadata(metadata, packet)) {
    return false;
  }
  return overwriteXmpInTiff(path, packet);
}

bool overwriteXmpInTiff(const std::string& path, const std::vector<image::Band>& bands) {
  image::Metadata metadata;
  {
    // Closed before the update, which needs the file to itself.
    const TiffReader reader(path, false);
    if (bands.size() != reader.bandsOriginal().size()) {
      QUARN_LOG(log::LogLevel::WARNING) << "Wrong number of bands to modify";
      return false;
    }
    metadata = reader.metadata();
  }
  metadataFromBands(bands, {}, metadata, DiscardAllOnUnknownOrGarbage(true));
  return overwriteXmpInTiff(path, metadata);
}

}  // namespace quarn::imageio
