/*
 * Checks the loading, saving and buffer reading of images, on small files that the tests write
 * into temporary folders and on a few shared camera pictures. Many pictures are filled by one
 * formula that gives each channel its own numbers, so a swapped channel, row or column shows up as
 * a wrong value. The files are written by OpenCV, by the raster helper or by saveImage, and what
 * is read back is compared with the formula or with OpenCV's own decoding. Log captures tell which
 * decoding route a file took and whether a failure was reported.
 */
#include "Common/imageio/include/imageio/ImageIo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <string>
#include <vector>

#include "Common/image/Image.h"
#include "Common/imageio/include/imageio/ExifParser.h"
#include "Common/imageio/include/imageio/TiffFiles.h"
#include "Common/imageio/testing/TestRasters.h"
#include "Common/utils/testing/ExceptionMessage.h"
#include "Common/utils/testing/LogCapture.h"
#include "Velmora/sys/File.h"
#include "Velmora/sys/testing/SharedData.h"
#include "Velmora/sys/testing/TemporaryFolder.h"

namespace quarn::imageio {
namespace {

using image::BandType;
using log::LogLevel;
using testing::RasterLayout;
using velmora::sys::testing::TemporaryFolder;

bool fileExists(const std::string& path) {
  return velmora::sys::file::exists(velmora::sys::file::Path(path));
}

// A file shorter than count gives just the bytes it has, and one that cannot be opened gives an
// empty string, because gcount() then reports 0.
std::string firstBytes(const std::string& path, std::size_t count) {
  std::ifstream file(path, std::ios::binary);
  std::string bytes(count, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

// The types come in layer order, so comparing them with a list also checks the number of layers.
std::vector<BandType> bandTypes(const image::ImageBase& image) {
  std::vector<BandType> types;
  for (const image::Band& band : image.bands()) types.push_back(band.type);
  return types;
}

// Channel ch of pixel (r, c) holds 10 * ch + r + 2 * c, so that every channel differs.
cv::Mat numberedMat(int rows, int cols, int depth, int channels) {
  // The numbers are worked out as doubles and converted afterwards, so one loop serves all depths.
  // The sizes used in this file keep them small: the largest, in a 7 x 9 picture with four
  // channels, is 30 + 6 + 16 = 52, which fits 8 bits without saturation.
  cv::Mat mat(rows, cols, CV_MAKETYPE(depth, channels));
  std::vector<cv::Mat> planes;
  for (int ch = 0; ch < channels; ++ch) {
    cv::Mat plane(rows, cols, CV_64F);
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) plane.at<double>(r, c) = 10 * ch + r + 2 * c;
    }
    plane.convertTo(plane, depth);
    planes.push_back(plane);
  }
  // merge() interleaves the planes in their order, so plane 0 becomes the stored channel that
  // OpenCV treats as blue in a colour picture.
  cv::merge(planes, mat);
  return mat;
}

// The same formula as in numberedMat, used for what is read back; both have to change together.
// For example, channel 2 at row 1, column 3 holds 20 + 1 + 6 = 27.
double channelValue(int channel, long r, long c) { return 10.0 * channel + r + 2.0 * c; }

// OpenCV tells the format by content, so a file written as TIFF under another name still
// reaches OpenCV's decoder while the system sends it down the non-TIFF route.
std::string writeTiffContentAs(const TemporaryFolder& folder, const cv::Mat& mat,
                               const std::string& name) {
  // imwrite() picks the encoder by the extension, so the file is first written with .tif at the
  // end and gets its final name by renaming. TIFF can hold 32-bit and floating-point samples,
  // which PNG cannot.
  const std::string tiff = folder.file(name + ".written.tif");
  EXPECT_TRUE(cv::imwrite(tiff, mat));
  const std::string path = folder.file(name);
  EXPECT_EQ(std::rename(tiff.c_str(), path.c_str()), 0);
  return path;
}

template <typename T>
void expectLayerHolds(const image::Image<T>& image, std::size_t layer, int channel) {
  // A failed ASSERT ends this helper only, so the calling test goes on with its next layer; the
  // trace names the layer in the failure message.
  SCOPED_TRACE("layer " + std::to_string(layer));
  // at() throws when the layer is missing, instead of reading past the end.
  const auto& data = image.layers.at(layer).data;
  for (long r = 0; r < image.rows(); ++r) {
    for (long c = 0; c < image.cols(); ++c) {
      // Samples are compared as double, which holds 8-, 16- and 32-bit integers and 32-bit floats
      // exactly.
      ASSERT_EQ(static_cast<double>(data(r, c)), channelValue(channel, r, c)) << r << "," << c;
    }
  }
}

// Compares each layer with the channel that OpenCV decodes from the same file. channelOfLayer
// gives the index of that channel: OpenCV keeps blue first, so the red layer 0 belongs to channel
// 2, while alpha stays at 3.
TEST(ImageIoLoad, channelsBecomeLayersWithDefaultBands) {
  struct Case {
    int channels;
    std::vector<BandType> bands;
    std::vector<int> channelOfLayer;
  };
  const std::vector<Case> cases = {
      {1, {BandType::UNKNOWN}, {0}},
      {3, {BandType::RED, BandType::GREEN, BandType::BLUE}, {2, 1, 0}},
      {4, {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}, {2, 1, 0, 3}},
  };
  // The OpenCV decoders at hand give one, three or four channels only.
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    // OpenCV tells TIFF content by its header, so this file takes the non-TIFF route.
    const std::string path = folder.file("channels" + std::to_string(c.channels) + ".img");
    RasterLayout layout;
    layout.cols = 5;
    layout.rows = 6;
    layout.bands = c.channels;
    testing::writeRaster(path, layout);
    const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
    ASSERT_NE(loaded, nullptr);
    // The imageCast to unsigned char further down relies on this type, so the test stops here on
    // any other one.
    ASSERT_EQ(loaded->storageType(), image::StorageType::UINT8);
    EXPECT_EQ(loaded->rows(), 6);
    EXPECT_EQ(loaded->cols(), 5);
    EXPECT_EQ(bandTypes(*loaded), c.bands);
    std::vector<cv::Mat> channels;
    cv::split(cv::imread(path, cv::IMREAD_UNCHANGED), channels);
    // Guards the index into channels below, which is at most the size of channelOfLayer minus one.
    ASSERT_EQ(channels.size(), c.channelOfLayer.size());
    const auto& typed = image::imageCast<unsigned char>(*loaded);
    for (std::size_t layer = 0; layer < c.channelOfLayer.size(); ++layer) {
      SCOPED_TRACE(layer);
      const cv::Mat& channel = channels[static_cast<std::size_t>(c.channelOfLayer[layer])];
      // The Mat wraps the layer's memory without a copy; the const_cast is there because the
      // constructor takes a writable pointer. This needs the rows to lie one after the other
      // without gaps. A maximum norm of 0 means that no pixel differs.
      const cv::Mat view(6, 5, CV_8U, const_cast<unsigned char*>(typed.layers[layer].data.data()));
      EXPECT_EQ(cv::norm(view, channel, cv::NORM_INF), 0.0);
    }
  }
}

// The sample depth of a file must come back as the matching storage type, with unchanged values.
// The generic lambda is compiled for each image type that visitImage can hand over, so one check
// covers all four depths.
TEST(ImageIoLoad, depthSelectsStorageType) {
  struct Case {
    int depth;
    image::StorageType storage;
  };
  const Case cases[] = {{CV_8U, image::StorageType::UINT8},
                        {CV_16U, image::StorageType::UINT16},
                        {CV_32F, image::StorageType::FLOAT32},
                        {CV_32S, image::StorageType::INT32}};
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    const std::string path = writeTiffContentAs(folder, numberedMat(4, 3, c.depth, 1),
                                                "depth" + std::to_string(c.depth) + ".raw");
    const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->storageType(), c.storage);
    image::visitImage(*loaded, 0, [](const auto& typed) {
      expectLayerHolds(typed, 0, 0);
      return 0;
    });
  }
}

// OpenCV stores colour as blue, green, red (, alpha): layer l holds stored channel 2 - l, and
// alpha stays last.
TEST(ImageIoLoad, colourPngLoadsRedGreenBlueAndAlpha) {
  struct Case {
    const char* name;
    int depth, channels;
    image::StorageType storage;
    std::vector<BandType> bands;
  };
  const Case cases[] = {
      {"colour.png",
       CV_8U,
       3,
       image::StorageType::UINT8,
       {BandType::RED, BandType::GREEN, BandType::BLUE}},
      {"rgba16.png",
       CV_16U,
       4,
       image::StorageType::UINT16,
       {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryFolder folder;
    const std::string path = folder.file(c.name);
    // Seven rows and nine columns differ, so a mix-up of the two cannot go unnoticed.
    ASSERT_TRUE(cv::imwrite(path, numberedMat(7, 9, c.depth, c.channels)));
    const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->storageType(), c.storage);
    EXPECT_EQ(bandTypes(*loaded), c.bands);
    image::visitImage(*loaded, 0, [&c](const auto& typed) {
      for (std::size_t layer = 0; layer < c.bands.size(); ++layer) {
        // Layers 0, 1, 2 take stored channels 2, 1, 0, and layer 3 takes channel 3. For instance,
        // the red layer at row 1, column 2 must hold 20 + 1 + 4 = 25; without the reversal it
        // would hold 5.
        expectLayerHolds(typed, layer, layer < 3 ? 2 - static_cast<int>(layer) : 3);
      }
      return 0;
    });
  }
}

TEST(ImageIoLoad, unsupportedDepthIsRefusedWithWarning) {
  TemporaryFolder folder;
  const std::string path = writeTiffContentAs(folder, numberedMat(3, 3, CV_64F, 1), "double.dat");
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  EXPECT_EQ(loadImage(path), nullptr);
  // OpenCV's type number keeps the depth in its low three bits and the channel count minus one
  // above them. CV_64F is 6, and one channel adds nothing, so the text shows 6 twice.
  EXPECT_EQ(capture.texts(LogLevel::WARNING),
            std::vector<std::string>{"WARNING: Unknown image with Type: 6 Depth: 6\n"});
}

// A missing file and a file that is no image both give a null pointer. The capture at DEBUG has to
// stay empty, so it is up to the caller to report the failure.
TEST(ImageIoLoad, unreadableFileGivesNothingSilently) {
  TemporaryFolder folder;
  const std::string text = folder.file("text.jpg");
  testing::writeTextFile(text, "not an image");
  for (const std::string& path : {folder.file("missing.png"), text}) {
    SCOPED_TRACE(path);
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    EXPECT_EQ(loadImage(path), nullptr);
    EXPECT_TRUE(capture.lines().empty());
  }
}

// A JPEG cut short comes back half grey from any decoder; refused, none is asked instead.
TEST(ImageIoLoad, aJpegWhoseImageDataAreDamagedIsFilledInOrRefusedWithWhy) {
  TemporaryFolder folder;
  const std::string path = folder.file("cut.jpg");
  cv::Mat noise(64, 96, CV_8UC3);
  // Random noise hardly compresses, so the image data make up most of the file and a cut at half
  // its length falls inside them, not in the header. The upper bound 256 is exclusive, which gives
  // bytes from 0 to 255.
  cv::randu(noise, 0, 256);
  ASSERT_TRUE(cv::imwrite(path, noise));
  // The limit of 1 << 20 = 1048576 bytes is far above the 64 * 96 * 3 = 18432 bytes of raw
  // samples, so the whole file is read.
  const std::string whole = firstBytes(path, 1 << 20);
  testing::writeTextFile(path, whole.substr(0, whole.size() / 2));
  // By default the load succeeds with all 64 rows, although half of the file is gone.
  const std::unique_ptr<image::ImageBase> filled = loadImage(path);
  ASSERT_NE(filled, nullptr);
  EXPECT_EQ(filled->rows(), 64);
  // Started after the default load, so that only the two refusals are counted. Both overloads,
  // with and without the caller's metadata, must log the same reason once.
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  EXPECT_EQ(loadImage(path, DamagedJpegData::REFUSE), nullptr);
  EXPECT_EQ(loadImage(path, image::Metadata(), DamagedJpegData::REFUSE), nullptr);
  const std::string why = "WARNING: Cannot load the image: The image data of \"" + path +
                          "\" are damaged: Corrupt JPEG data: premature end of data segment\n";
  EXPECT_EQ(capture.texts(LogLevel::WARNING), (std::vector<std::string>{why, why}));
}

// Failing to read the metadata is no failure to load: the image comes back with bands derived from
// its three channels, and one warning says that they may be wrong.
TEST(ImageIoLoad, missingMetadataKeepsDefaultBandsWithWarning) {
  TemporaryFolder folder;
  // Exiv2 has no reader for portable pixmaps, OpenCV has.
  const std::string path = folder.file("colour.ppm");
  ASSERT_TRUE(cv::imwrite(path, numberedMat(4, 4, CV_8U, 3)));
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(bandTypes(*loaded),
            (std::vector<BandType>{BandType::RED, BandType::GREEN, BandType::BLUE}));
  EXPECT_EQ(capture.count(LogLevel::WARNING, "Could not load (exif) metadata from " + path +
                                                 ". This may produce wrong outputs!"),
            1u);
}

// A single grey channel says nothing about its band, so the plain file gives UNKNOWN. Once
// saveImage has stored the band with the file, a JPEG of the same kind comes back as NIR, which
// shows that writing and reading the band agree.
TEST(ImageIoLoad, greyJpegTakesItsBandFromMetadata) {
  TemporaryFolder folder;
  const std::string plain = folder.file("grey.jpg");
  ASSERT_TRUE(cv::imwrite(plain, numberedMat(8, 8, CV_8U, 1)));
  const std::unique_ptr<image::ImageBase> unnamed = loadImage(plain);
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(bandTypes(*unnamed), std::vector<BandType>{BandType::UNKNOWN});

  image::Image<unsigned char> nir;
  // The pixels, all 100, are not compared; only the band type has to survive the round trip.
  nir.allocate(1, 8, 8, true, 100);
  nir.layers[0].band.type = BandType::NIR;
  const std::string named = folder.file("nir.jpg");
  ASSERT_TRUE(saveImage(nir, named));
  const std::unique_ptr<image::ImageBase> loaded = loadImage(named);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(bandTypes(*loaded), std::vector<BandType>{BandType::NIR});
}

// A real camera file must get through the metadata step without a warning and keep the default
// colour bands.
TEST(ImageIoLoad, droneJpegLoadsAsColourImage) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string path =
      std::string(QUARN_SHARED_DATA_DIR) + "/brighton-beach-dji/images/DJI_0018.JPG";
  quarn::testing::LogCapture capture(LogLevel::DEBUG);
  const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->storageType(), image::StorageType::UINT8);
  EXPECT_EQ(loaded->rows(), 2250);
  EXPECT_EQ(loaded->cols(), 4000);
  EXPECT_EQ(bandTypes(*loaded),
            (std::vector<BandType>{BandType::RED, BandType::GREEN, BandType::BLUE}));
  EXPECT_EQ(capture.count(LogLevel::WARNING), 0u);
}

// The image library's decoder took over from OpenCV's for JPEGs: the same pixels, in red, green,
// blue order, for a drone frame, a thermal one and a grey file.
TEST(ImageIoLoad, jpegPixelsEqualOpenCvDecoding) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  TemporaryFolder folder;
  const std::string grey = folder.file("grey.jpg");
  // Neither 13 nor 21 is a multiple of the 8 x 8 blocks of JPEG, so this file also covers blocks
  // cut off at the right and lower edges.
  ASSERT_TRUE(cv::imwrite(grey, numberedMat(13, 21, CV_8U, 1)));
  const std::string data = QUARN_SHARED_DATA_DIR;
  for (const std::string& path : {data + "/brighton-beach-dji/images/DJI_0018.JPG",
                                  data + "/dji-thermal-rjpeg/images/DJI_XT2.jpg", grey}) {
    SCOPED_TRACE(path);
    const cv::Mat expected = cv::imread(path, cv::IMREAD_UNCHANGED);
    ASSERT_FALSE(expected.empty());
    const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
    ASSERT_NE(loaded, nullptr);
    const auto& image = image::imageCast<unsigned char>(*loaded);
    ASSERT_EQ(image.numLayers(), static_cast<std::size_t>(expected.channels()));
    std::vector<cv::Mat> channels;
    cv::split(expected, channels);
    for (std::size_t layer = 0; layer < image.numLayers(); ++layer) {
      // Three layers run red, green, blue and are matched to OpenCV's reversed channels, while a
      // single layer is matched to channel 0. In the three-layer case layer is at most 2, so the
      // unsigned 2 - layer cannot wrap around.
      const cv::Mat& channel = channels[image.numLayers() == 3 ? 2 - layer : layer];
      const cv::Mat view(static_cast<int>(image.rows()), static_cast<int>(image.cols()), CV_8UC1,
                         const_cast<unsigned char*>(image.layers[layer].data.data()));
      EXPECT_EQ(cv::norm(view, channel, cv::NORM_INF), 0.0) << "layer " << layer;
    }
  }
}

// Metadata handed in by the caller take the place of those in the file: the JPEG saved as NIR
// loads as RED_EDGE when the caller says so. The pixmap must not cause a warning either, although
// a load without given metadata warns about such a file.
TEST(ImageIoLoad, metadataOfTheCallerDescribesTheBands) {
  TemporaryFolder folder;
  const std::string ppm = folder.file("colour.ppm");
  ASSERT_TRUE(cv::imwrite(ppm, numberedMat(4, 4, CV_8U, 3)));
  image::Image<unsigned char> nir;
  nir.allocate(1, 8, 8, true, 100);
  nir.layers[0].band.type = BandType::NIR;
  const std::string jpeg = folder.file("nir.jpg");
  ASSERT_TRUE(saveImage(nir, jpeg));
  image::Metadata nirMetadata;
  ASSERT_TRUE(loadMetadata(jpeg, nirMetadata, true));
  image::Metadata redEdge;
  redEdge.bandNames = {"RedEdge"};

  struct Case {
    std::string path;
    image::Metadata metadata;
    std::vector<BandType> expected;
  };
  const Case cases[] = {
      {jpeg, nirMetadata, {BandType::NIR}},
      {jpeg, redEdge, {BandType::RED_EDGE}},
      // One band name for several layers sets only exposure factors.
      {ppm, redEdge, {BandType::RED, BandType::GREEN, BandType::BLUE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    const std::unique_ptr<image::ImageBase> loaded = loadImage(c.path, c.metadata);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(bandTypes(*loaded), c.expected);
    EXPECT_EQ(capture.count(LogLevel::WARNING), 0u);
  }
  // Given metadata do not make up for a missing file.
  EXPECT_EQ(loadImage(folder.file("missing.jpg"), redEdge), nullptr);
}

// One 16-bit layer does not reveal its band, so BLUE_NARROW has to come from the metadata in the
// file.
TEST(ImageIoLoad, multispectralTiffTakesItsBandFromMetadata) {
  QUARN_SKIP_WITHOUT_SHARED_DATA();
  const std::string path =
      std::string(QUARN_SHARED_DATA_DIR) + "/micasense-rededge-3/0000SET/000/IMG_0000_1.tif";
  const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->storageType(), image::StorageType::UINT16);
  EXPECT_EQ(bandTypes(*loaded), std::vector<BandType>{BandType::BLUE_NARROW});
}

// Upper and lower case of the extension make no difference, and the last extension decides:
// c.tif.jpg goes to OpenCV although its content is TIFF. The count of OpenCV's warning, 0 or 1,
// tells which route was taken.
TEST(ImageIoLoad, tiffExtensionAloneChoosesGdal) {
  struct Case {
    std::string name;
    bool throughGdal;
  };
  const Case cases[] = {{"a.TIF", true}, {"b.tiff", true}, {"c.tif.jpg", false}};
  TemporaryFolder folder;
  RasterLayout layout;
  // Only OpenCV's route refuses 64-bit samples with its own warning.
  layout.type = GDT_Float64;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    testing::writeRaster(path, layout);
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    const std::unique_ptr<image::ImageBase> loaded = loadImage(path);
    EXPECT_EQ(capture.count(LogLevel::WARNING, "Unknown image with Type: "),
              c.throughGdal ? 0u : 1u);
    if (c.throughGdal) {
      // The result of GDAL's route for 64-bit samples is left open here: loadImage just has to
      // succeed or fail as loadImageTiff does on the same file.
      EXPECT_EQ(loaded != nullptr, loadImageTiff(path, true) != nullptr);
    } else {
      EXPECT_EQ(loaded, nullptr);
    }
  }
}

// The first bytes show the real format of a file, whatever its name. b.tif.jpg must become a JPEG,
// since the last extension decides, and a.TIF must be a TIFF in spite of its upper case.
TEST(ImageIoSave, writesTheFormatOfTheExtension) {
  struct Case {
    std::string name;
    std::string magic;
  };
  const Case cases[] = {
      {"a.TIF", "II*"}, {"b.tif.jpg", "\xFF\xD8\xFF"}, {"c.png", "\x89PNG"}, {"d.tiff", "II*"}};
  image::Image<unsigned char> grey;
  grey.allocate(1, 6, 4, true, 7);
  TemporaryFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.file(c.name);
    ASSERT_TRUE(saveImage(grey, path));
    EXPECT_EQ(firstBytes(path, c.magic.size()), c.magic);
  }
}

// Zero and five layers are turned down with no file left behind and no log line, so the return
// value is the only sign the caller gets.
TEST(ImageIoSave, unsupportedLayerCountsWriteNothing) {
  TemporaryFolder folder;
  for (const std::size_t layers : {std::size_t(0), std::size_t(5)}) {
    SCOPED_TRACE(layers);
    image::Image<unsigned char> image;
    image.allocate(layers, 4, 4, true, 1);
    const std::string path = folder.file("layers" + std::to_string(layers) + ".png");
    quarn::testing::LogCapture capture(LogLevel::DEBUG);
    EXPECT_FALSE(saveImage(image, path));
    EXPECT_FALSE(fileExists(path));
    EXPECT_TRUE(capture.lines().empty());
  }
}

// Layers filled so that layer l holds channelValue(channelOfLayer[l], r, c).
template <typename T>
image::Image<T> numberedImage(const std::vector<BandType>& bands,
                              const std::vector<int>& channelOfLayer) {
  // Each layer has 5 rows and 6 columns, which the colour test below repeats for its expected Mat.
  // channelOfLayer must be at least as long as bands, since both are read with the same index.
  image::Image<T> result;
  result.allocate(bands.size(), 5, 6, true, T(0));
  for (std::size_t l = 0; l < bands.size(); ++l) {
    result.layers[l].band.type = bands[l];
    for (long r = 0; r < result.rows(); ++r) {
      for (long c = 0; c < result.cols(); ++c) {
        result.layers[l].data(r, c) = static_cast<T>(channelValue(channelOfLayer[l], r, c));
      }
    }
  }
  return result;
}

TEST(ImageIoSave, colourLayersReachTheFileAsOpenCvExpects) {
  struct Case {
    std::vector<BandType> bands;
    // The file channel (blue, green, red, alpha for colour) of each layer.
    std::vector<int> channelOfLayer;
    // The order after loading does not depend on the order of the saved layers: red, green, blue,
    // then alpha if there is one.
    std::vector<BandType> reloaded;
  };
  const std::vector<Case> cases = {
      {{BandType::RED, BandType::GREEN, BandType::BLUE},
       {2, 1, 0},
       {BandType::RED, BandType::GREEN, BandType::BLUE}},
      {{BandType::BLUE, BandType::GREEN, BandType::RED},
       {0, 1, 2},
       {BandType::RED, BandType::GREEN, BandType::BLUE}},
      {{BandType::ALPHA, BandType::RED, BandType::GREEN, BandType::BLUE},
       {3, 2, 1, 0},
       {BandType::RED, BandType::GREEN, BandType::BLUE, BandType::ALPHA}},
      {{BandType::UNKNOWN, BandType::UNKNOWN, BandType::UNKNOWN},
       {2, 1, 0},
       {BandType::RED, BandType::GREEN, BandType::BLUE}},
  };
  TemporaryFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    // n is raised here, after the trace has taken it, so the trace and the file name show the same
    // number.
    const std::string path = folder.file("colour" + std::to_string(n++) + ".png");
    // Each layer is filled with the numbers of the file channel it should end up in, so a correct
    // file equals numberedMat whatever the layer order. With alpha first, layer 0 starts at 30 and
    // has to move to file channel 3. UNKNOWN layers are taken as red, green and blue in that
    // order.
    ASSERT_TRUE(saveImage(numberedImage<unsigned short>(c.bands, c.channelOfLayer), path));
    const cv::Mat written = cv::imread(path, cv::IMREAD_UNCHANGED);
    ASSERT_EQ(written.type(), CV_MAKETYPE(CV_16U, static_cast<int>(c.bands.size())));
    const cv::Mat expected = numberedMat(5, 6, CV_16U, static_cast<int>(c.bands.size()));
    EXPECT_EQ(cv::norm(written, expected, cv::NORM_INF), 0.0);
    const std::unique_ptr<image::ImageBase> reloaded = loadImage(path);
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(bandTypes(*reloaded), c.reloaded);
  }
}

// Saving reorders the layers, and the stored names have to follow. Names left in the order blue,
// green, red would label the red layer as blue on the next load.
TEST(ImageIoSave, bandNamesAreWrittenInRgbaOrder) {
  TemporaryFolder folder;
  const std::string path = folder.file("bgr.png");
  ASSERT_TRUE(saveImage(
      numberedImage<unsigned char>({BandType::BLUE, BandType::GREEN, BandType::RED}, {0, 1, 2}),
      path));
  image::Metadata metadata;
  ASSERT_TRUE(loadMetadata(path, metadata, true));
  EXPECT_EQ(metadata.bandNames, (std::vector<std::string>{"Red", "Green", "Blue"}));
}

// Loading turns blue, green, red into red, green, blue, and saving turns it back. An error in just
// one of the two steps would swap red and blue in the copy. PNG is lossless, so the match must be
// exact.
TEST(ImageIoSave, pngRoundTripKeepsTheColours) {
  TemporaryFolder folder;
  const std::string original = folder.file("original.png");
  ASSERT_TRUE(cv::imwrite(original, numberedMat(7, 9, CV_8U, 3)));
  const std::unique_ptr<image::ImageBase> loaded = loadImage(original);
  ASSERT_NE(loaded, nullptr);
  const std::string copy = folder.file("copy.png");
  ASSERT_TRUE(saveImage(*loaded, copy));
  EXPECT_EQ(cv::norm(cv::imread(original, cv::IMREAD_UNCHANGED),
                     cv::imread(copy, cv::IMREAD_UNCHANGED), cv::NORM_INF),
            0.0);
}

// A folder that does not exist must lead to false, not to an exception.
TEST(ImageIoSave, failedWriteIsFalse) {
  image::Image<unsigned char> grey;
  grey.allocate(1, 4, 4, true, 1);
  EXPECT_FALSE(saveImage(grey, "/nonexistent-folder/grey.png"));
}

// Checks where each sample of three bands lands in one buffer. Both strides count samples, not
// bytes, and a line stride of 0 stands for pixelStride times the 11 columns. Some cases also
// convert between the file's type and the requested one; no value is above 6 + 10 + 2 + 1 = 19, so
// each type holds them exactly.
TEST(ImageIoBuffer, bandsAreInterleavedWithTheGivenStrides) {
  struct Case {
    image::StorageType type;
    GDALDataType fileType;
    unsigned long pixelStride;
    unsigned long lineStride;
  };
  // With three bands, a pixel stride of 4 leaves one unused sample after each pixel, and the line
  // stride of 3 * 11 + 5 = 38 leaves five after each line.
  const Case cases[] = {{image::StorageType::UINT16, GDT_UInt16, 3, 0},
                        {image::StorageType::UINT8, GDT_UInt16, 3, 0},
                        {image::StorageType::FLOAT32, GDT_Byte, 4, 0},
                        {image::StorageType::INT32, GDT_Float32, 3, 3 * 11 + 5}};
  TemporaryFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    RasterLayout layout;
    layout.cols = 11;
    layout.rows = 7;
    layout.bands = 3;
    layout.type = c.fileType;
    const std::string path = folder.file("buffer" + std::to_string(n++) + ".tif");
    testing::writeRaster(path, layout);
    const unsigned long line = c.lineStride != 0 ? c.lineStride : c.pixelStride * 11;
    // The argument only carries the sample type, which the switch below picks to match the storage
    // type. The buffer size is passed in bytes, unlike the strides.
    const auto check = [&](auto sample) {
      using T = decltype(sample);
      std::vector<T> buffer(line * 7, T(0));
      loadImageToBuffer(path, c.type, c.pixelStride, c.lineStride, buffer.size() * sizeof(T),
                        buffer.data());
      for (unsigned long r = 0; r < 7; ++r) {
        for (unsigned long col = 0; col < 11; ++col) {
          for (unsigned long b = 0; b < 3; ++b) {
            // In the first case, row 2, column 3, band 1 lies at 2 * 33 + 3 * 3 + 1 = 76 and holds
            // 2 + 3 + 1 + 1 = 7.
            ASSERT_EQ(static_cast<double>(buffer[r * line + col * c.pixelStride + b]),
                      static_cast<double>((r + col + b + 1) % 200))
                << r << "," << col << "," << b;
          }
        }
      }
    };
    switch (c.type) {
      case image::StorageType::UINT8:
        check(static_cast<unsigned char>(0));
        break;
      case image::StorageType::UINT16:
        check(static_cast<unsigned short>(0));
        break;
      case image::StorageType::FLOAT32:
        check(0.0f);
        break;
      case image::StorageType::INT32:
        check(0);
        break;
    }
  }
}

TEST(ImageIoBuffer, tooSmallBufferIsRefused) {
  TemporaryFolder folder;
  RasterLayout layout;
  layout.cols = 100;
  layout.rows = 50;
  layout.type = GDT_UInt16;
  const std::string path = folder.file("small.tif");
  testing::writeRaster(path, layout);
  // The vector has room for three samples per pixel, so even the widest read below would fit; the
  // byte count passed in is what decides about the refusal.
  std::vector<unsigned short> buffer(100 * 50 * 3);
  // One 16-bit band needs 100 * 50 * 2 = 10000 bytes, which is 9.765625 kB of 1024 bytes. 9999
  // bytes are refused and exactly 10000 are accepted, so the limit is inclusive.
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
              loadImageToBuffer(path, image::StorageType::UINT16, 0, 0, 9999, buffer.data());
            }),
            "Not enough space in buffer to load image. 9.76562 kB needed but only 9.76465 kB "
            "available");
  EXPECT_NO_THROW(loadImageToBuffer(path, image::StorageType::UINT16, 0, 0, 10000, buffer.data()));
  // A pixel stride widens GDAL's default line too, so one sample per pixel is not enough.
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
              // The need grows to 100 * 50 * 3 * 2 = 30000 bytes, or 29.2969 kB, which counts the
              // gap after the last pixel too.
              loadImageToBuffer(path, image::StorageType::UINT16, 3, 0, 10000, buffer.data());
            }),
            "Not enough space in buffer to load image. 29.2969 kB needed but only 9.76562 kB "
            "available");
}

// Where loadImage returns a null pointer for a missing file, the buffer reader throws, and the
// message holds the path and the reason.
TEST(ImageIoBuffer, unopenableFileIsReported) {
  TemporaryFolder folder;
  const std::string path = folder.file("missing.tif");
  unsigned char buffer[16];
  const quarn::testing::LogCapture capture;
  EXPECT_EQ(quarn::testing::messageOf<std::runtime_error>([&] {
              loadImageToBuffer(path, image::StorageType::UINT8, 0, 0, sizeof buffer, buffer);
            }),
            "Could not open image at: " + path + testing::missingFileReason(path));
}

}  // namespace
}  // namespace quarn::imageio
