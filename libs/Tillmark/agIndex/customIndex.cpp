/*
 * Evaluates user-typed formulas over raster bands, in memory or tile by tile from a GeoTIFF into a
 * new file. Variable names come from one name-to-position map, so listing, validating and binding
 * agree on what a name means. A formula is parsed to postfix tokens, each variable token is given
 * a float raster of its band, and the evaluator then runs over the tokens. The file version
 * validates against the reader's bands first, then hands a tile step to the index file writer,
 * which calls the in-memory version for each tile.
 */
#include "Tillmark/agIndex/customIndex.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <type_traits>

#include "Common/image/Mask.h"
#include "Common/image/metadataHelpers.h"
#include "Common/imageio/include/imageio/GeoTiffReader.h"
#include "Tillmark/agIndex/detail/Formula.h"
#include "Tillmark/agIndex/detail/IndexFile.h"

namespace quarn::agIndex {
namespace {

using detail::Raster;
using detail::Token;
using detail::TokenType;
using BandIndexMap = std::map<std::string, std::size_t>;

// Every band but the alpha bands, under its variable name; a name two bands share names
// neither.
BandIndexMap bandIndexByName(const std::vector<image::Band>& bands) {
  const std::vector<std::string> names = bandsCorrectedNames(bands, true);
  std::map<std::string, int> uses;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    // Counting must be finished before the map is filled, or the first of two equal names would
    // get in. Names a, b, a give the counts a 2 and b 1, so only b, at position 1, is entered.
    if (bands[i].type != image::BandType::ALPHA) ++uses[names[i]];
  }
  BandIndexMap indices;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    if (bands[i].type != image::BandType::ALPHA && uses[names[i]] == 1) indices[names[i]] = i;
  }
  return indices;
}

// Binds each variable to a float copy of its band, one copy per band however often it is named.
// False when a variable names no band of the image.
template <typename T>
bool bindVariables(const image::Image<T>& image, const BandIndexMap& indices,
                   std::deque<Token>& postfix) {
  std::map<std::size_t, std::shared_ptr<Raster>> bound;
  for (Token& token : postfix) {
    if (token.type != TokenType::Variable) continue;
    const auto found = indices.find(token.text);
    // The positions come from the band list, so they are checked against the layer count before
    // indexing. On false, earlier tokens may already hold rasters; the caller then drops the whole
    // token list.
    if (found == indices.end() || found->second >= image.numLayers()) {
      return false;
    }
    // The first use of a band creates a null entry here, which is then filled through the
    // reference. The tokens share ownership, so the rasters outlive this map.
    std::shared_ptr<Raster>& raster = bound[found->second];
    if (!raster) {
      raster = std::make_shared<Raster>(image.layers[found->second].data.template cast<float>());
    }
    token.raster = raster;
  }
  return true;
}

// The tile step of the file computation: the formula on every tile, on the input tile's grid.
struct TileCustomIndexComputer : detail::InputGrid {
  std::string formula;
  BandIndexMap bandIndices;

  std::unique_ptr<geoimage::GeolocatedImage> processTile(imageio::InfoAndImage&& tile) const {
    const geoimage::GeolocatedImage& input = detail::requireTileImage(tile);
    // Starts from the formula text for each tile, because binding stores that tile's rasters in
    // the tokens and a token list could not be shared between tiles.
    std::unique_ptr<image::Image<float>> index = calculateCustomIndex(input.getImage(), formula);
    // Skipped, a tile without result would leave its window of the file empty.
    if (!index) {
      throw std::runtime_error("The formula gave no result for the tile" +
                               detail::tilePlace(tile.info));
    }
    return std::make_unique<geoimage::GeolocatedImage>(std::move(index),
                                                       input.getGeoImageTransform());
  }
};

}  // namespace

std::vector<std::string> getBandNames(const std::vector<image::Band>& bands) {
  const BandIndexMap indices = bandIndexByName(bands);
  const std::vector<std::string> names = bandsCorrectedNames(bands, true);
  std::vector<std::string> result;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto found = indices.find(names[i]);
    // The position is compared too, because an alpha band may carry the same name as the one band
    // the map holds; only the mapped band is listed.
    if (found != indices.end() && found->second == i) result.push_back(names[i]);
  }
  return result;
}

FormulaError validateInputForCustomIndex(const std::vector<image::Band>& bands,
                                         const std::string& formula) {
  return validateInputForCustomIndex(getBandNames(bands), formula);
}

FormulaError validateInputForCustomIndex(std::vector<std::string> names,
                                         const std::string& formula) {
  std::deque<Token> postfix;
  const FormulaError error = detail::parseFormula(formula, postfix);
  if (error.first != ErrorType::NoError) {
    return error;
  }
  // Postfix keeps operands in their written order, so the first miss is the leftmost unknown name.
  for (const Token& token : postfix) {
    if (token.type == TokenType::Variable &&
        std::find(names.begin(), names.end(), token.text) == names.end()) {
      return {ErrorType::VariableNotAvailable, token.position};
    }
  }
  return {ErrorType::NoError, std::string::npos};
}

// A formula of constants alone also gives an empty list, so emptiness does not prove an error;
// validate first where the difference matters.
std::vector<std::size_t> bandsUsedForIndex(const std::vector<image::Band>& bands,
                                           const std::string& formula) {
  const BandIndexMap indices = bandIndexByName(bands);
  std::deque<Token> postfix;
  if (detail::parseFormula(formula, postfix).first != ErrorType::NoError) {
    return {};
  }
  std::vector<std::size_t> used;
  for (const Token& token : postfix) {
    if (token.type != TokenType::Variable) continue;
    const auto found = indices.find(token.text);
    if (found == indices.end() || found->second >= bands.size()) return {};
    used.push_back(found->second);
  }
  // unique removes only neighbouring duplicates, hence the sort. With red at 2 and nir at 3, (nir
  // - red) / (nir + red) collects 3, 2, 3, 2, sorted to 2, 2, 3, 3 and reduced to 2, 3.
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  return used;
}

std::unique_ptr<image::Image<float>> calculateCustomIndex(const image::ImageBase& image,
                                                          const std::string& formula) {
  // Without layers there is no validity mask to size a result by.
  if (image.numLayers() == 0) {
    return nullptr;
  }
  const BandIndexMap indices = bandIndexByName(image.bands());
  std::deque<Token> postfix;
  if (detail::parseFormula(formula, postfix).first != ErrorType::NoError) {
    return nullptr;
  }
  const bool bound = image::visitImage(
      image, false, [&](const auto& typed) { return bindVariables(typed, indices, postfix); });
  if (!bound) {
    return nullptr;
  }
  const image::Mask valid = image::alphaToMask(image, image::kDefaultAlphaThreshold);
  auto output = std::make_unique<image::Image<float>>();
  output->allocate(1, image.rows(), image.cols(), true, 0.0f);
  Raster result;
  if (detail::evaluateFormula(postfix, detail::makeFunctionMap(), valid, result).first !=
      ErrorType::NoError) {
    return nullptr;
  }
  // An image of no pixels still yields the one element of a constant.
  if (result.rows() != image.rows() || result.cols() != image.cols()) {
    return output;
  }
  Raster& out = output->layers[0].data;
  out = std::move(result);
  // Evaluation may leave infinities, as in nir / red where red is 0; they become NaN here together
  // with the masked pixels. Selecting into the same raster works because each element depends only
  // on its own position.
  out = (valid && out.isFinite()).select(out, std::numeric_limits<float>::quiet_NaN());
  return output;
}

CustomIndexResult calculateCustomIndex(const std::string& outputPath, const std::string& inputPath,
                                       const std::string& formula,
                                       const std::function<bool(float)>& progress) {
  const auto open = [&] {
    return std::make_unique<imageio::GeoTiffReader>(inputPath, false, false,
                                                    imageio::OpenMode::USER_GEOTIFF);
  };
  try {
    // This reader is dropped at once: the call only finds out whether the input opens. Exceptions
    // thrown after this block reach the caller instead of becoming a status.
    open();
  } catch (const std::exception&) {
    return {CustomIndexStatus::InputNotReadable, 0.0, 0.0};
  }
  const auto start = std::chrono::steady_clock::now();
  const auto reader = open();
  const std::vector<image::Band> bands = reader->bands();
  if (validateInputForCustomIndex(bands, formula).first != ErrorType::NoError) {
    return {CustomIndexStatus::InvalidFormula, 0.0, 0.0};
  }
  // The braces fill the base's grid first, then the members in declaration order, so reordering
  // the members means reordering this list.
  const TileCustomIndexComputer computer{
      {reader->rows(), reader->cols()}, formula, bandIndexByName(bands)};
  CustomIndexResult result;
  if (!detail::writeIndexFile(outputPath, *reader, computer, bandsUsedForIndex(bands, formula),
                              progress, "Custom index computation finished",
                              &result.writtenRange)) {
    // Returns a fresh result, so a range gathered before the failure is not passed on.
    return {CustomIndexStatus::ComputationFailed, 0.0, 0.0};
  }
  const double nanoseconds = static_cast<double>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
          .count());
  result.status = CustomIndexStatus::Success;
  // Converted before multiplying, so large sizes cannot overflow an integer: 20000 x 30000 pixels
  // give 0.6.
  result.gigapixels =
      static_cast<double>(reader->rows()) * static_cast<double>(reader->cols()) * 1e-9;
  // A minute has 6e10 nanoseconds, so 9e10 gives 1.5.
  result.durationMinutes = nanoseconds / 6e10;
  return result;
}

std::vector<std::string> getKeyWords() {
  std::vector<std::string> keywords{"(", ")", ";"};
  const detail::KeywordTable table = detail::makeFunctionMap();
  for (const auto& entry : table) {
    if (entry.first.size() >= 2) keywords.push_back(entry.first);
  }
  for (const auto& entry : table) {
    // "~" is held back because the list offers only what a user can type.
    if (entry.first.size() == 1 && entry.first != "~") keywords.push_back(entry.first);
  }
  // Sorts by byte value, which puts the symbols before the function names whatever order they were
  // added in.
  std::sort(keywords.begin(), keywords.end());
  return keywords;
}

}  // namespace quarn::agIndex
