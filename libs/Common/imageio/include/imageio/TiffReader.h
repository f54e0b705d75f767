#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Histogram.h"
#include "Common/image/ImageBase.h"
#include "Common/image/Metadata.h"
#include "Common/image/StorageType.h"
#include "Common/imageio/include/imageio/OverviewsManager.h"
#include "Common/utils/TaggedBool.h"

namespace quarn::imageio {

// Whether a histogram counts values outside its range in its first and last buckets.
struct IncludeOutOfRange_tag {};
using IncludeOutOfRange = utils::tagged_bool_ns::TaggedBool<IncludeOutOfRange_tag>;

// Which files a reader agrees to open. Other GDAL drivers follow what a file says (a VRT reads
// any local file or URL it names), so a file that is not really what its name says must not
// reach them; nor does any file open over the network (velmora/ioimage/gdal/OutsideFiles.h).
enum class OpenMode : std::int32_t {
  // A GeoTIFF, PNG or JPEG file, also one in GDAL's memory files ("/vsimem/").
  RASTER_FILE = 0,
  // A raster the user named: GDAL's "GTiff" driver only, and no "/vsi" path. Window reads over
  // several compressed blocks decode them on all processors.
  USER_GEOTIFF = 1,
};

// A new empty image of the storage type's pixel type; null for a value outside the four.
std::unique_ptr<image::ImageBase> makeImageOfStorageType(image::StorageType storageType);

// One open TIFF (or PNG or JPEG file) with its bands and image metadata.
//
// The file is opened read-only once, at construction, and closed at destruction; the
// histograms a reader computed are written to the ".aux.json" side file before that. Only
// band 1 decides the pixel type: Byte, UInt16, Int32 and Float32 are supported. A mask band of
// the file's own (an internal mask or a ".msk" file) counts like a no-data value: integer
// rasters get an alpha layer from it, float rasters NaN where it is below half of full scale.
//
// How failures show, by kind of operation:
// - Construction throws (ImageIoError, under std::runtime_error; the message names the file):
//   FileAccessError when the file cannot be read at all, FormatError when GDAL cannot open
//   it or the mode refuses it (another format, a network path, overview files that are not
//   TIFFs), it has no band or more than 1,024, no pixels, or a pixel type that is not supported
//   (GeoTiffReader also: no geotransform, or no WKT when converting). No reader exists then.
// - Pixel reads return null after an ERROR (or WARNING) log line naming the cause: a scale
//   below 0.01, a window outside the raster, an output that the available memory cannot hold,
//   blocks that the file's header declares but its bytes cannot back (a header that lies), a
//   failed GDAL read. Only the allocation of an output that passed those checks can still
//   throw std::bad_alloc. The reader stays usable.
// - Statistics answer with their documented sentinel values; a scan that cannot be made (its
//   blocks unbacked, as above) logs an ERROR and covers what it reached, possibly nothing.
// - createOverviews returns false after an ERROR log line (GDAL failed, the callback
//   cancelled, the lock file was lost); the raster then has no overviews.
// Nothing else throws for the file's sake, a bad side file included.
//
// After construction one reader may be shared between threads: the queries only ask GDAL
// accessors of the open dataset.
class TiffReader {
 public:
  // Opens the file; throws as described above, and in USER_GEOTIFF mode FormatError "Cannot
  // open image at " + path when it is not a GeoTIFF or the path starts with "/vsi".
  // `verbose` only matters to GeoTiffReader.
  TiffReader(std::string path, bool verbose, OpenMode mode = OpenMode::RASTER_FILE);
  virtual ~TiffReader();

  TiffReader(const TiffReader&) = delete;
  TiffReader& operator=(const TiffReader&) = delete;

  long rows() const;
  long cols() const;
  // The file's bands, plus one when an alpha layer is derived from the no-data value.
  std::uint64_t numLayers() const;
  image::StorageType storageType() const;
  // (block width in columns, block height in rows) of band 1.
  std::pair<long, long> blockSize() const;
  // True for a tiled file, false for one in strips of full width.
  bool isBlocky() const;
  // KiB needed to hold the whole raster (one extra layer for float, for the validity mask).
  std::uint64_t kBytesInMemory() const;
  // The bands of the file, followed by ALPHA when an alpha layer is derived from no-data.
  std::vector<image::Band> bands() const;
  std::vector<image::Band> bandsOriginal() const;
  const std::string& path() const;
  // The mode it was opened in; readers opened again on the same path use it too.
  OpenMode openMode() const;
  // The file's XMP packet ("" without one).
  std::string xmlXmp() const;
  // Per band of the file, in file order: the no-data value it declares (none without one), and
  // its description ("" without one).
  std::vector<std::optional<double>> noDataValues() const;
  std::vector<std::string> bandDescriptions() const;
  image::Metadata metadata() const;
  image::ExtraMetadata extraMetadata() const;

  // The (rows, cols) of a read of a rows x cols window at `scale`: each side divided by the
  // scale and rounded to nearest, halves away from zero.
  static std::pair<long, long> finalImageRowsCols(long rows, long cols, double scale);

  // Window reads: the window of height x width pixels whose first pixel is (top, left), read at
  // `scale` source pixels per output pixel (2 halves each side, 0.5 doubles it). GDAL does the
  // resampling and serves reduced reads from the overviews when the file has them. No-data
  // values and the mask band become a cleared alpha (integer rasters) or NaN (float rasters).
  // Null after a log line in the cases listed above. Reads may run on several threads at once;
  // GDAL sees one at a time.
  std::unique_ptr<image::ImageBase> readFull() const;
  std::unique_ptr<image::ImageBase> read(long top, long left, long height, long width,
                                         double scale) const;
  // The window read with the values as the file stores them, for exact copies: neither no-data
  // values nor the mask band are applied (no derived alpha layer, no NaN); the layers are the
  // bandsOriginal().
  std::unique_ptr<image::ImageBase> readStored(long top, long left, long height, long width,
                                               double scale) const;
  // The window of a raster of exactly four Byte bands as one Image<int> layer whose pixels
  // hold bands 1 to 4 in bytes 0 to 3 (in address order); no no-data handling.
  std::unique_ptr<image::ImageBase> readInterleavedRgbaStoredInInt32(long top, long left,
                                                                     long height, long width,
                                                                     double scale) const;

  // Value ranges and histograms of one layer, from a sample of about sqrt(n) of the band's n
  // blocks or from all of them. A pixel counts when the alpha band (if any) is at least half
  // of full scale, it differs from a no-data value within the pixel type's range, and (float)
  // it is finite. `progress` gets the fraction of blocks reached and stops the scan, keeping
  // what was gathered, by returning false. These take no lock: calls on one reader must not
  // overlap.
  //
  // (min, max) of the layer; (0, 0) for a layer that does not exist, (largest double, its
  // negative) when no scanned pixel is valid.
  std::pair<double, double> getSampledMinMax(unsigned long layer,
                                             std::function<bool(float)> progress) const;
  std::pair<double, double> getPreciseMinMax(unsigned long layer,
                                             std::function<bool(float)> progress) const;
  // The histogram over `range` in `bucketCount` (at least 1) equal buckets from sampled blocks,
  // on GDAL's overview `overview` when set (it must exist); a value at range.second falls
  // out of range. Not cached; empty when the layer does not exist or the range is empty.
  image::Histogram<unsigned long> getHistogramWithSampledMinMax(
      unsigned long layer, const std::pair<double, double>& range, unsigned long bucketCount,
      IncludeOutOfRange includeOutOfRange, const std::function<bool(float)>& progress,
      std::optional<unsigned long> overview) const;
  // The layer's histogram kept in the ".aux.json" side file, computed on a miss: one bucket
  // per value for 8-bit rasters, 8192 buckets of 8 values for 16-bit ones, and 8192 buckets
  // over the sampled (below: full-scan, on `overview` when set) value range for the others.
  // The first histogram kept for a layer answers every later request for it, whatever the
  // flags. A side file that cannot be read or is malformed is logged and counts as absent.
  image::Histogram<unsigned long> getHistogramWithSampledMinMax(
      unsigned long layer, IncludeOutOfRange includeOutOfRange,
      const std::function<bool(float)>& progress) const;
  image::Histogram<unsigned long> getHistogramWithPreciseMinMax(
      unsigned long layer, IncludeOutOfRange includeOutOfRange,
      const std::function<bool(float)>& progress, std::optional<unsigned long> overview) const;
  // The kept histogram of getHistogramWithPreciseMinMax on the full raster, where a miss takes
  // the full-scan value range from the caller instead of scanning every block: `range` must be
  // what getPreciseMinMax answers (a writer that saw every value has it), so that the histogram
  // and its side file are the same as without it.
  image::Histogram<unsigned long> getHistogramWithKnownPreciseMinMax(
      unsigned long layer, IncludeOutOfRange includeOutOfRange,
      const std::pair<double, double>& range) const;

  // The overview pyramid of the file, through its OverviewsManager and under that manager's
  // mutex (see there for the lock file and the build rules).
  bool hasOverviews() const;
  // Builds with "AVERAGE" resampling; without `force`, existing overviews are kept, also those
  // another reader built since this one opened the file, which a reader opened anew shows.
  bool createOverviews(const std::function<bool(float)>& progress, bool force) const;
  void deleteOverviews() const;
  OverviewPyramidDimensions getOverviewPyramidDimensions() const;
  // The largest overview level of at most maxMPx megapixels (the smallest when none fits);
  // empty without overviews or when the bands' pyramids differ.
  std::optional<std::int64_t> getOverviewIndexFromMaxMPx(double maxMPx) const;

 protected:
  struct Impl;
  Impl& impl() const { return *m_impl; }

 private:
  bool hasDerivedAlpha() const;
  image::Histogram<unsigned long> cachedHistogram(unsigned long layer,
                                                  IncludeOutOfRange includeOutOfRange,
                                                  const std::function<bool(float)>& progress,
                                                  bool precise,
                                                  std::optional<unsigned long> overview,
                                                  const std::pair<double, double>* knownRange =
                                                      nullptr) const;
  enum class WindowValues { VALIDATED, STORED, PACKED_RGBA };
  std::unique_ptr<image::ImageBase> readWindow(long top, long left, long height, long width,
                                               double scale, WindowValues values) const;

  std::unique_ptr<Impl> m_impl;
};

}  // namespace quarn::imageio
