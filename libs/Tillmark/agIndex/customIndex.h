#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/image/Band.h"
#include "Common/image/Image.h"
#include "Common/image/ImageBase.h"

// The user's own index formulas over the bands of a raster, such as (nir - red) / (nir + red):
// the variable names a raster offers, validation with the position of the fault, and the index
// of an in-memory raster or of a GeoTIFF. Formula text is the user's: nothing in it is executed,
// and its length and nesting are bounded. No function keeps state: all may run on any thread.
//
// The language: numbers (0.5, 0,5, .5, 5., 1e3), band variables (case-sensitive names made of
// letters, digits and "_"), the operators ^ * / + - and a unary minus (^ and unary minus bind
// tightest and group from the right), brackets, and the functions log, exp, sqrt, abs (one
// argument) and max, min (two), whose arguments are separated by ";".

namespace quarn::agIndex {

// What is wrong with a formula. The values are stored and mapped to messages by the application;
// new kinds are only ever appended.
enum class ErrorType : std::int32_t {
  NoError = 0,
  InvalidCharacter = 1,         // no token starts here
  EmptyFormula = 2,             // no token at all
  InvalidExpressionStart = 3,   // the formula, a bracket or an argument starts with ) ; or * / ^
  InvalidExpressionEnd = 4,     // the last token is not a number, a variable or )
  MissingOperator = 5,          // two operands, or an operand and a bracket or function, in a row
  MissingBrackets = 6,          // a function without "("
  UnmatchedClosingBracket = 7,  // a ")" or ";" without its "("
  UnmatchedOpeningBracket = 8,  // a "(" never closed
  IncorrectArgumentCount = 9,
  MissingOperand = 10,  // an operator or function short of operands, or values left over
  UnexpectedSymbol = 11,
  InvalidOperand = 12,
  VariableNotAvailable = 13,  // a name no band of the raster has
  UnspecifiedError = 14,
  FormulaTooLong = 15,  // longer than kMaxFormulaBytes; at the first byte past the limit
  FormulaTooDeep = 16,  // more than kMaxFormulaNesting open brackets; at the "(" too many
};

// Formulas are typed by people: these bounds leave room for any real index and keep the work a
// formula can cause small.
constexpr std::size_t kMaxFormulaBytes = 4096;
constexpr int kMaxFormulaNesting = 64;

// An error kind with the byte position of the token at fault in the formula, std::string::npos
// where no token is at fault (NoError, EmptyFormula, values left over at the end).
using FormulaError = std::pair<ErrorType, std::size_t>;

// The variable names of the bands, in band order: lower case, only a-z, 0-9 and "_" ("Red
// edge" is rededge, "Thermal IR" thermal, two red bands at 650 and 668 nm red_650 and red_668).
// Alpha bands are no variables, and neither is a name two bands share: it could not say which
// band it means.
std::vector<std::string> getBandNames(const std::vector<image::Band>& bands);

// (NoError, npos) when the formula parses and every variable is one of the names (byte for
// byte); the first syntax error otherwise, else (VariableNotAvailable, position) of the first
// unknown variable.
FormulaError validateInputForCustomIndex(const std::vector<image::Band>& bands,
                                         const std::string& formula);
FormulaError validateInputForCustomIndex(std::vector<std::string> names,
                                         const std::string& formula);

// The band positions the formula reads, ascending, each once; empty when the formula does not
// parse or names a variable the bands do not have.
std::vector<std::size_t> bandsUsedForIndex(const std::vector<image::Band>& bands,
                                           const std::string& formula);

// The formula on every pixel of the image, as one float layer of its size (band UNKNOWN). The
// bands it names are read as floats by value (an 8-bit 200 is 200.0), each once however often
// it is named. Pixels whose alpha is not above half scale, and non-finite results (x / 0, log 0,
// overflow), are NaN. A formula without variables gives its constant everywhere. Null when the
// formula does not parse, names no band of the image, the image has no layers or an unknown
// storage type. Throws std::bad_cast when the image is not the Image<T> its type names, and
// std::bad_alloc.
std::unique_ptr<image::Image<float>> calculateCustomIndex(const image::ImageBase& image,
                                                          const std::string& formula);

enum class CustomIndexStatus : std::int32_t {
  Success = 0,
  InputNotReadable = 1,
  ComputationFailed = 2,
  InvalidFormula = 3,
};

struct CustomIndexResult {
  CustomIndexStatus status = CustomIndexStatus::ComputationFailed;
  double gigapixels = 0.0;       // the input's rows x columns x 1e-9; 0 unless Success
  double durationMinutes = 0.0;  // from just after the input opened to the end; 0 unless Success
  // The range of the written file's values as a full scan of it finds them, gathered while the
  // tiles were made (see calculateIndex in agIndex.h); (largest double, its negative) unless
  // Success or when the file holds no value.
  std::pair<double, double> writtenRange{std::numeric_limits<double>::max(),
                                         -std::numeric_limits<double>::max()};
};

// The formula's index of the GeoTIFF at inputPath written to outputPath as for a built-in index
// (calculateIndex in agIndex.h): one float GRAY band, LZW, the input's grid and block layout,
// the radiometric corrections of the bands read, written tile by tile under a temporary name and
// moved into place only when complete. The input is opened as a user GeoTIFF. `progress` gets
// the fraction of tiles done on the writing thread (may be empty; false cancels).
//
// InputNotReadable when the input cannot be opened, InvalidFormula when the formula does not
// validate against its bands; neither writes anything. ComputationFailed, with no file made and
// an older one kept, when outputPath is the input (ERROR line), or when the run is cancelled or a
// tile fails (INFO "Custom index computation finished"). Throws std::runtime_error "Cannot
// create image at " + outputPath when the output cannot be made, and std::bad_alloc.
CustomIndexResult calculateCustomIndex(const std::string& outputPath, const std::string& inputPath,
                                       const std::string& formula,
                                       const std::function<bool(float)>& progress);

// What the user can type besides band names and numbers, sorted: "(", ")", "*", "+", "-", "/",
// ";", "^", "abs", "exp", "log", "max", "min", "sqrt".
std::vector<std::string> getKeyWords();

}  // namespace quarn::agIndex
