#include "Meridane/stitching/testing/BrightonCopies.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "Common/utils/testing/RunProgram.h"
#include "Meridane/stitching/testing/DatasetCaptures.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::stitching::testing {

namespace {

// gdal_translate's pixel options of each copy.
std::vector<std::string> translationOf(image::StorageType type,
                                       CopyStrips strips = CopyStrips::PLAIN) {
  // the predictor of the type's samples: differences for integers, bytes of floats
  const auto stored = [strips](std::vector<std::string> options, const std::string& predictor) {
    if (strips == CopyStrips::COMPRESSED)
      options.insert(options.end(), {"-co", "COMPRESS=ZSTD", "-co", "PREDICTOR=" + predictor});
    return options;
  };
  switch (type) {
    case image::StorageType::UINT16:
      return stored({"-ot", "UInt16", "-scale", "0", "255", "0", "65535"}, "2");
    case image::StorageType::FLOAT32:
      return stored({"-ot", "Float32", "-scale", "0", "255", "0", "1"}, "3");
    case image::StorageType::INT32:
      return {"-ot", "Int32", "-co", "COMPRESS=DEFLATE"};
    case image::StorageType::UINT8:
      break;
  }
  throw std::invalid_argument("brighton's originals are its 8-bit copies");
}

void run(const std::vector<std::string>& arguments, const std::string& file) {
  if (!quarn::testing::runProgram(arguments).succeeded())
    throw std::runtime_error(arguments.front() + " failed on " + file);
}

std::string stemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// The names of the copies in `folder`, in file order.
std::vector<std::string> copyPathsIn(const std::string& folder) {
  std::vector<std::string> copies;
  for (const std::string& original : brightonImages())
    copies.push_back(folder + "/" + stemOf(original) + ".tif");
  return copies;
}

constexpr image::StorageType kCopiedTypes[] = {
    image::StorageType::UINT16, image::StorageType::FLOAT32, image::StorageType::INT32};

// The copies written before the program started, every one of them there.
std::vector<std::string> copiesWrittenBefore(image::StorageType type, const std::string& folder) {
  std::vector<std::string> copies = copyPathsIn(folder + "/" + image::storageTypeToString(type));
  for (const std::string& copy : copies)
    if (!std::filesystem::is_regular_file(copy))
      throw std::runtime_error("brighton's copy " + copy +
                               " is missing: " + kBrightonCopiesFolderVariable +
                               " names a folder that the copies' writer has not filled");
  return copies;
}

// An ASCII tag up to its first NUL: the camera pads its names to a fixed width, which TIFF
// readers warn about.
std::string trimmedTag(const velmora::ioimage::metadata::ExifView& exif, const std::string& key) {
  const std::string value = exif.get<std::string>(key);
  return value.substr(0, value.find('\0'));
}

// The EXIF and XMP of `source` as exiv2's "<stem>.exv" in `folder`, without the JPEG
// thumbnail's directory, which a TIFF would take for a second image without size.
void extractMetadata(const std::string& source, const std::string& folder) {
  run({"exiv2", "-q", "-f", "-eex", "-l", folder, source}, source);
  const std::string exv = folder + "/" + stemOf(source) + ".exv";
  run({"exiv2", "-q", "-dt", exv}, exv);
  const velmora::ioimage::metadata::ExifView exif(source);
  std::vector<std::string> names = {"exiv2", "-q"};
  for (const char* key : {"Exif.Image.Make", "Exif.Image.Model", "Exif.Image.Software"})
    if (exif.hasKey(key))
      names.push_back("-Mset " + std::string(key) + " Ascii " + trimmedTag(exif, key));
  names.push_back(exv);
  run(names, exv);
}

}  // namespace

std::vector<std::string> writeBrightonCopies(image::StorageType type, const std::string& folder,
                                             CopyStrips strips) {
  const std::vector<std::string> options = translationOf(type, strips);
  const std::vector<std::string> originals = brightonImages();
  const std::vector<std::string> copies = copyPathsIn(folder);
  std::vector<std::future<void>> writing;
  for (std::size_t i = 0; i < originals.size(); ++i) {
    writing.push_back(std::async(
        std::launch::async, [&options, &folder, original = originals[i], copy = copies[i]] {
          std::vector<std::string> translate = {"gdal_translate", "-q"};
          translate.insert(translate.end(), options.begin(), options.end());
          translate.insert(translate.end(), {original, copy});
          run(translate, copy);
          extractMetadata(original, folder);
          run({"exiv2", "-q", "-iex", "-l", folder, copy}, copy);
          std::filesystem::remove(folder + "/" + stemOf(original) + ".exv");
        }));
  }
  // every task is waited for before an error leaves, as they hold references
  std::exception_ptr failure;
  for (std::future<void>& task : writing) {
    try {
      task.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  return copies;
}

void writeAllBrightonCopies(const std::string& folder) {
  for (const image::StorageType type : kCopiedTypes) {
    const std::string typeFolder = folder + "/" + image::storageTypeToString(type);
    std::filesystem::create_directories(typeFolder);
    writeBrightonCopies(type, typeFolder, CopyStrips::COMPRESSED);
  }
}

const std::vector<std::string>& brightonCopies(image::StorageType type) {
  static std::mutex making;
  static std::map<image::StorageType, std::vector<std::string>> made;
  const std::lock_guard<std::mutex> lock(making);
  const auto found = made.find(type);
  if (found != made.end()) return found->second;
  translationOf(type);  // refuses uint8 before any file is looked for
  if (const char* written = std::getenv(kBrightonCopiesFolderVariable); written && *written)
    return made[type] = copiesWrittenBefore(type, written);
  // made only when this process writes its own copies
  static const velmora::sys::testing::TemporaryFolder folder;
  const std::string typeFolder = folder.file(image::storageTypeToString(type));
  std::filesystem::create_directory(typeFolder);
  return made[type] = writeBrightonCopies(type, typeFolder);
}

CameraMap brightonCopyCameras(const coordinates::ProjectedCoordinates& projection,
                              image::StorageType type) {
  return brightonCameras(projection, brightonCopies(type), type);
}

}  // namespace quarn::stitching::testing
