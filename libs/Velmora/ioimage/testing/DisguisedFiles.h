#pragma once

#include <string>

// GDAL virtual files, to be saved under the name of a raster or vector file: opened with GDAL's
// VRT drivers they read what they name, a local file as pixels or features, or a URL. Tests of
// readers that must refuse them whatever their names use these.
namespace velmora::ioimage::testing {

// A `cols` x `rows` 8-bit raster whose pixels are the first bytes of `file`.
inline std::string rasterVrtReading(const std::string& file, int cols, int rows) {
  const std::string width = std::to_string(cols);
  return "<VRTDataset rasterXSize=\"" + width + "\" rasterYSize=\"" + std::to_string(rows) +
         "\"><VRTRasterBand dataType=\"Byte\" band=\"1\" subClass=\"VRTRawRasterBand\">"
         "<SourceFilename relativeToVRT=\"0\">" +
         file +
         "</SourceFilename><ImageOffset>0</ImageOffset><PixelOffset>1</PixelOffset>"
         "<LineOffset>" +
         width + "</LineOffset></VRTRasterBand></VRTDataset>";
}

// An 8 x 8 8-bit raster whose band comes from the raster at `url`.
inline std::string rasterVrtFetching(const std::string& url) {
  return "<VRTDataset rasterXSize=\"8\" rasterYSize=\"8\"><VRTRasterBand dataType=\"Byte\" "
         "band=\"1\"><SimpleSource><SourceFilename relativeToVRT=\"0\">/vsicurl/" +
         url +
         "</SourceFilename><SourceBand>1</SourceBand></SimpleSource></VRTRasterBand>"
         "</VRTDataset>";
}

// A vector layer holding the features of layer `layer` of `source`: a file GDAL opens, or
// "/vsicurl/" and a URL.
inline std::string vectorVrtOf(const std::string& source, const std::string& layer) {
  return "<OGRVRTDataSource><OGRVRTLayer name=\"" + layer + "\"><SrcDataSource>" + source +
         "</SrcDataSource><SrcLayer>" + layer + "</SrcLayer></OGRVRTLayer></OGRVRTDataSource>";
}

}  // namespace velmora::ioimage::testing
