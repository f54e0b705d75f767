#include "Common/imageio/include/imageio/OverviewsManager.h"

#include <gdal_priv.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <fstream>
#include <string>

#include "Common/imageio/include/imageio/TiffWriterOptions.h"
#include "Common/imageio/src/geotiffReaderIo/detail/ReadLimits.h"
#include "Common/imageio/src/geotiffWriterIo/detail/QuietGdalErrors.h"
#include "Common/utils/Deferred.h"
#include "Common/utils/FileSystem.h"
#include "Common/utils/Log.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/gdal/OutsideFiles.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/System.h"

namespace quarn::imageio {
namespace {

// A GDAL configuration option set on the calling thread for the life of the object, unless the
// option is set already (by the user or the process).
class ThreadLocalDefault {
 public:
  ThreadLocalDefault(const char* name, const std::string& value) : m_name(name) {
    if (CPLGetConfigOption(m_name, nullptr) != nullptr) return;
    m_set = true;
    CPLSetThreadLocalConfigOption(m_name, value.c_str());
  }
  ThreadLocalDefault(const ThreadLocalDefault&) = delete;
  ThreadLocalDefault& operator=(const ThreadLocalDefault&) = delete;
  ~ThreadLocalDefault() {
    if (m_set) CPLSetThreadLocalConfigOption(m_name, nullptr);
  }

 private:
  const char* m_name;
  bool m_set = false;
};

// GDAL computes the levels of an overview build on as many threads as GDAL_NUM_THREADS names
// (on one without it): here the processors this process may use. The levels are the same
// pixels on any number of threads.
ThreadLocalDefault overviewThreads() {
  return {"GDAL_NUM_THREADS", std::to_string(velmora::sys::system::usableProcessors())};
}

// GDAL cannot read a DEFLATE raster's level back from the file: without the option the levels
// built into it would take GDAL's own, several times slower than the writer's.
ThreadLocalDefault overviewDeflateLevel() {
  return {"ZLEVEL_OVERVIEW", std::to_string(kDeflateLevel)};
}

const char* const kDefaultResampling = "AVERAGE";

// Serialises pyramid builds across all managers of the process: building is memory and I/O
// heavy, and two builds of one file through different readers would fight over its ".ovr".
std::mutex g_buildMutex;

int CPL_STDCALL forwardProgress(double complete, const char* /*message*/, void* data) {
  const auto* progress = static_cast<const utils::Progress*>(data);
  if (progress == nullptr || !*progress) {
    return TRUE;
  }
  return (*progress)(static_cast<float>(complete)) ? TRUE : FALSE;
}

// An advisory lock on the raster file itself, held for a whole build. The stamp in the lock
// file has a resolution of one second, so two processes starting in the same second would both
// believe they own it and write one ".ovr" at the same time; this lock makes such builders take
// turns without adding a side file or changing the raster. GDAL does not use flock, so the
// raster stays readable meanwhile. Without the lock (a file system that refuses it) the build
// goes on guarded by the stamp alone.
class RasterBuildLock {
 public:
  explicit RasterBuildLock(const std::string& path) : m_fd(::open(path.c_str(), O_RDONLY)) {
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0) {
      ::close(m_fd);
      m_fd = -1;
    }
  }
  ~RasterBuildLock() {
    if (m_fd >= 0) {
      ::flock(m_fd, LOCK_UN);
      ::close(m_fd);
    }
  }
  RasterBuildLock(const RasterBuildLock&) = delete;
  RasterBuildLock& operator=(const RasterBuildLock&) = delete;

 private:
  int m_fd;
};

}  // namespace

std::vector<int> overviewDecimationFactors(long width, long height) {
  const double megaPixels = static_cast<double>(width) * (static_cast<double>(height) * 1e-6);
  const int extraLevels = static_cast<int>(0.5 * std::log2(megaPixels + 1.0));
  std::vector<int> factors{2};
  for (int i = 0; i < extraLevels; ++i) {
    factors.push_back(factors.back() * 2);
  }
  return factors;
}

std::optional<std::int64_t> overviewIndexFromMaxMPx(const OverviewPyramidDimensions& pyramid,
                                                    double maxMPx) {
  if (pyramid.empty()) {
    return std::nullopt;
  }
  const auto& reference = pyramid.front();
  for (const auto& levels : pyramid) {
    if (levels.empty() || levels.size() > reference.size()) {
      return std::nullopt;
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (levels[i] != reference[i]) {
        return std::nullopt;
      }
    }
  }
  const double budgetPixels = maxMPx * 1e6;
  for (std::size_t i = 0; i < reference.size(); ++i) {
    const auto pixels = static_cast<double>(static_cast<std::int64_t>(reference[i].first) *
                                            static_cast<std::int64_t>(reference[i].second));
    if (pixels <= budgetPixels) {
      return static_cast<std::int64_t>(i);
    }
  }
  return static_cast<std::int64_t>(reference.size()) - 1;
}

void OverviewsManager::setDataset(const std::string& path, GDALDataset* dataset) {
  m_path = path;
  m_dataset = dataset;
}

std::string OverviewsManager::overviewsFileName() const { return m_path + ".ovr"; }

std::string OverviewsManager::overviewsLockFileName() const {
  return m_path + velmora::gdal::kOverviewsBuildLockSuffix;
}

bool OverviewsManager::hasOverviews() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return hasOverviewsNotThreadSafe();
}

bool OverviewsManager::hasOverviewsNotThreadSafe() const {
  if (velmora::sys::file::exists(overviewsLockFileName())) {
    return false;
  }
  for (int band = 1; band <= m_dataset->GetRasterCount(); ++band) {
    if (m_dataset->GetRasterBand(band)->GetOverviewCount() <= 0) {
      return false;
    }
  }
  return true;
}

bool OverviewsManager::createOverviews(const utils::Progress& progress, bool force,
                                       std::string resampling) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  const auto alreadyBuilt = [&progress] {
    if (progress) {
      progress(1.0f);
    }
    return true;
  };
  if (!force && hasOverviewsNotThreadSafe()) {
    return alreadyBuilt();
  }

  // Building reads every block of the raster.
  if (const std::optional<std::string> fault = detail::unbackedBlocks(
          *m_dataset, m_path, 0, 0, m_dataset->GetRasterXSize(), m_dataset->GetRasterYSize())) {
    QUARN_LOG(log::LogLevel::ERROR) << "Couldn't create overviews for " << m_path << ": " << *fault;
    return false;
  }

  std::lock_guard<std::mutex> buildLock(g_buildMutex);
  const RasterBuildLock rasterLock(m_path);
  // Readers of one file that found no pyramid wait here in turn: the first one builds it.
  if (!force && builtByAnotherReaderNotThreadSafe()) {
    return alreadyBuilt();
  }
  const std::string stamp = std::to_string(std::time(nullptr));
  std::string lockContent;
  {
    std::ofstream lockFile = velmora::sys::file::ofstream(
        overviewsLockFileName(), std::ios_base::out | std::ios_base::trunc);
    if (!lockFile.fail()) {
      lockFile << stamp;
      lockContent = stamp;
    }
  }
  if (lockContent.empty()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Couldn't create overviews lock file for " << m_path;
    return false;
  }

  GDALDataset* precreated = nullptr;
  const std::string precreatedName = m_path + ".ovr1";
  if (velmora::sys::file::exists(precreatedName) &&
      filesystem::rename(precreatedName, overviewsFileName())) {
    QUARN_LOG(log::LogLevel::INFO) << "Using precreated ovr1 file";
    velmora::gdal::clearLastError();
    precreated = GDALDataset::FromHandle(GDALOpen(overviewsFileName().c_str(), GA_Update));
    if (precreated == nullptr) {
      QUARN_LOG(log::LogLevel::ERROR) << "Problems opening " << overviewsFileName()
                                      << " in update mode" << velmora::gdal::lastErrorReason();
    }
  }
  GDALDataset* target = precreated != nullptr ? precreated : m_dataset;
  // Declared first, so it runs last: the pre-created file is closed after a failed build has
  // cleared it.
  utils::Deferred closePrecreated([precreated] {
    if (precreated != nullptr) {
      GDALClose(GDALDataset::ToHandle(precreated));
    }
  });
  if (precreated == nullptr) {
    deleteOverviewsNotThreadSafe();
  }
  utils::Deferred deleteOnFailure([this] { deleteOverviewsNotThreadSafe(); });

  GDALRasterBand* band = target->GetRasterBand(1);
  const long height = band->GetYSize();
  const long width = band->GetXSize();
  std::vector<int> factors = overviewDecimationFactors(width, height);

  std::string suffix;
  if (resampling.empty()) {
    resampling = kDefaultResampling;
  } else {
    suffix = " (" + resampling + ")";
  }
  QUARN_LOG(log::LogLevel::INFO) << "Creating " << factors.size() << " overviews for " << m_path
                                 << suffix;

  velmora::gdal::clearLastError();
  const ThreadLocalDefault threads = overviewThreads();
  const ThreadLocalDefault deflateLevel = overviewDeflateLevel();
  const QuietGdalErrors quiet;
  const CPLErr built = target->BuildOverviews(resampling.c_str(), static_cast<int>(factors.size()),
                                              factors.data(), 0, nullptr, forwardProgress,
                                              const_cast<utils::Progress*>(&progress), nullptr);
  // Blocks that the build left in GDAL's cache are written now, so that a write that fails (a
  // full disk) fails the build; GDAL reports such writes by message only.
  if (built == CE_None) {
    target->FlushCache(false);
  }
  if (built != CE_None || quiet.failed()) {
    QUARN_LOG(log::LogLevel::ERROR) << "Couldn't create overviews for " << m_path << ": "
                                    << quiet.reason();
    return false;
  }

  std::ifstream lockFile = velmora::sys::file::ifstream(overviewsLockFileName());
  if (!lockFile) {
    QUARN_LOG(log::LogLevel::ERROR) << "Couldn't open overviews lock file for " << m_path;
    return false;
  }
  std::string readBack;
  lockFile >> readBack;
  if (readBack != lockContent) {
    QUARN_LOG(log::LogLevel::ERROR) << "Unexpected content in lock file for " << m_path;
    return false;
  }
  filesystem::remove(overviewsLockFileName());
  deleteOnFailure.dismiss();
  return true;
}

bool OverviewsManager::builtByAnotherReaderNotThreadSafe() const {
  // A build writes the ".ovr" only while its lock file exists, into the raster when open for
  // update.
  return m_dataset->GetAccess() == GA_ReadOnly &&
         !velmora::sys::file::exists(overviewsLockFileName()) &&
         velmora::sys::file::exists(overviewsFileName()) &&
         velmora::gdal::overviewFileIsTiff(m_path, overviewsFileName());
}

void OverviewsManager::deleteOverviews() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  deleteOverviewsNotThreadSafe();
}

void OverviewsManager::deleteOverviewsNotThreadSafe() const {
  m_dataset->BuildOverviews(kDefaultResampling, 0, nullptr, 0, nullptr, GDALDummyProgress, nullptr,
                            nullptr);
  filesystem::remove(overviewsFileName());
}

OverviewPyramidDimensions OverviewsManager::getOverviewPyramidDimensions() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return getOverviewPyramidDimensionsNotThreadSafe();
}

OverviewPyramidDimensions OverviewsManager::getOverviewPyramidDimensionsNotThreadSafe() const {
  OverviewPyramidDimensions dimensions;
  for (int b = 1; b <= m_dataset->GetRasterCount(); ++b) {
    GDALRasterBand* band = m_dataset->GetRasterBand(b);
    std::vector<std::pair<std::int32_t, std::int32_t>> levels;
    for (int i = 0; i < band->GetOverviewCount(); ++i) {
      GDALRasterBand* overview = band->GetOverview(i);
      levels.emplace_back(overview->GetXSize(), overview->GetYSize());
    }
    dimensions.push_back(std::move(levels));
  }
  return dimensions;
}

}  // namespace quarn::imageio
