/*
 * Provides the file helpers that the tests share: locating and copying sample data, moving raw
 * bytes in and out, and generating small images. JPEGs are made through GDAL and multi-page TIFFs
 * directly through libtiff. Failures to read a file or create an image are thrown as
 * std::runtime_error, so a test stops at the cause.
 */
#include "Velmora/ioimage/tests/TestFiles.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <gdal_priv.h>
#include <tiffio.h>

#include "Velmora/ioimage/gdal/detail/Dataset.h"
#include "Velmora/sys/File.h"

namespace velmora::ioimage::testing {

std::string sampleFile(const std::string& relativePath) {
  return std::string(QUARN_SHARED_DATA_DIR) + "/" + relativePath;
}

std::string copyInto(const std::string& source, const sys::file::Path& dir,
                     const std::string& name) {
  const sys::file::Path target = sys::file::join(dir, name);
  sys::file::copy(sys::file::Path(source), target);
  return target.toStdString();
}

std::vector<std::uint8_t> readBytes(const std::string& path) {
  std::ifstream stream(path, std::ios::binary);
  // An empty result would let a test cut bytes out of nothing.
  if (!stream) {
    throw std::runtime_error("cannot read test file " + path);
  }
  // Stream buffer iterators deliver each byte unchanged, without skipping whitespace. An existing
  // but empty file gives an empty vector.
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  // Earlier content of the file is discarded, not overwritten in part.
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  stream.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

void writeJpeg(const std::string& path, int width, int height) {
  // The pixels are first built in memory because GDAL's JPEG driver produces its file from an
  // existing dataset, through CreateCopy.
  const gdal::DatasetHandle memory(
      gdal::driverNamed("MEM")->Create("", width, height, 1, GDT_Byte, nullptr));
  memory->GetRasterBand(1)->Fill(128);
  // FALSE asks for a copy that need not be strict, so the driver may adapt what JPEG cannot hold
  // exactly.
  const gdal::DatasetHandle jpeg(gdal::driverNamed("JPEG")->CreateCopy(
      path.c_str(), memory.get(), FALSE, nullptr, nullptr, nullptr));
  if (!jpeg) {
    throw std::runtime_error("cannot write test JPEG " + path);
  }
}

void writeMultipageTiff(const std::string& path, const std::vector<std::string>& makes) {
  constexpr std::uint32_t kWidth = 4;
  constexpr std::uint32_t kHeight = 3;
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (tiff == nullptr) {
    throw std::runtime_error("cannot write test TIFF " + path);
  }
  // One byte per pixel, as the tags below state 8 bits and one sample, so a row is 4 bytes long.
  std::vector<std::uint8_t> row(kWidth, 7);
  for (const std::string& make : makes) {
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, kWidth);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, kHeight);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // Puts all three rows into a single strip.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, kHeight);
    TIFFSetField(tiff, TIFFTAG_MAKE, make.c_str());
    for (std::uint32_t y = 0; y < kHeight; ++y) {
      TIFFWriteScanline(tiff, row.data(), y, 0);
    }
    // Closes the current page and begins a new one with fresh tags, which is why the loop sets
    // every field again.
    TIFFWriteDirectory(tiff);
  }
  TIFFClose(tiff);
}

}  // namespace velmora::ioimage::testing
