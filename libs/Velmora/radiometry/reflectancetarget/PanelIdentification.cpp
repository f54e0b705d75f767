/*
 * Turns what was read from a panel's markers into its serial number and reflectance. An AirCalib
 * panel spreads its data over tag numbers and quarter turns, which are packed into one large
 * integer, verified by a CRC and then taken apart field by field. A Micasense QR text either
 * carries two wavelength points, from which a line is built, or serves as the key into a built-in
 * table. Bad AirCalib markers raise exceptions, whereas an unsuitable QR text gives an empty
 * optional or false.
 */
#include "Velmora/radiometry/reflectancetarget/PanelIdentification.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <unordered_map>

#include "Velmora/radiometry/reflectancetarget/detail/Crc12.h"
#include "Velmora/sys/String.h"

namespace velmora::reflectancetarget {
namespace {

// Tag numbers that must not occur among the data markers. Leaving out these 19 closes the gaps, so
// the remaining 981 numbers below 1000 become 0 to 980.
constexpr std::array<int, 19> kReservedIds = {5,   42,  80,  142, 242, 255, 342, 365, 420, 442,
                                              542, 642, 667, 693, 742, 840, 842, 913, 942};
// Exclusive bound: a middle piece of 1532999 still counts as old, 1533000 does not.
constexpr long kFirstArbitraryOrientationFreeSerial = 1533000;
constexpr float kOldPanelLowestWavelength = 400.0f;
constexpr float kOldPanelHighestWavelength = 845.0f;
constexpr std::size_t kReflectanceGroupLength = 14;

using Coefficients = std::array<float, 3>;

// The table is built on the first call and then shared by reference. Each row holds three
// coefficients, which are passed on in their stored order.
const std::unordered_map<std::string, Coefficients>& oldPanelTable() {
  static const std::unordered_map<std::string, Coefficients> table = {
#include "OldMicasensePanels.inc"
  };
  return table;
}

// Takes the lowest field of `width` digits in base `base` off v.
unsigned long takeField(mpz_class& v, unsigned long base, unsigned long width) {
  // The remainder has to be read before the division drops it. Each call therefore moves v on to
  // the next field, and the callers must take the fields in their packed order.
  mpz_class modulus;
  mpz_ui_pow_ui(modulus.get_mpz_t(), base, width);
  const mpz_class field = v % modulus;
  v /= modulus;
  return field.get_ui();
}

// Feeds the CRC with the bytes of v, least significant first and without leading zeros. A value of
// zero gives an empty byte sequence.
std::uint16_t crcOf(const mpz_class& v) {
  std::vector<std::uint8_t> bytes;
  mpz_class rest = v;
  while (rest != 0) {
    bytes.push_back(static_cast<std::uint8_t>(mpz_class(rest % 256).get_ui()));
    rest /= 256;
  }
  return detail::crc12Cdma2000(bytes.data(), bytes.size());
}

bool allDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::pair<std::string, ReflectanceTable> extractAircalibSerialNumberAndReflectance(
    const std::vector<MarkerIdAndRotation>& markers) {
  // Markers are packed from the last down to element 1, so element 1 ends up in the lowest digits.
  // Each adds its rotation in base 4, then its renumbered tag in base 1000. A single marker with
  // tag 100 and rotation 2 gives 2, then 2 * 1000 + 97 = 2097, since three reserved numbers lie
  // below 100.
  mpz_class v = 0;
  for (std::size_t i = markers.size(); i-- > 1;) {
    v = v * 4 + markers[i].rotation;
    const int id = std::stoi(markers[i].id);
    if (std::find(kReservedIds.begin(), kReservedIds.end(), id) != kReservedIds.end()) {
      throw std::runtime_error("Forbidden tag in Aircalib non-reference markers");
    }
    const auto reservedBelow =
        std::count_if(kReservedIds.begin(), kReservedIds.end(), [id](int r) { return r < id; });
    v = v * 1000 + (id - static_cast<int>(reservedBelow));
  }
  // The checksum sits in the lowest 12 bits and must be taken off first, because the CRC covers
  // only what remains.
  const unsigned long checksum = takeField(v, 2, 12);
  if (crcOf(v) != checksum) throw std::runtime_error("Checksum verification failed");

  // Fields follow from low to high: three bits, three decimal digits, four two-bit values, then
  // four two-digit values. All of c comes before all of d, so the two loops cannot be merged.
  const unsigned long a = takeField(v, 2, 3);
  const unsigned long b = takeField(v, 10, 3);
  std::array<unsigned long, 4> c{};
  for (unsigned long& ck : c) ck = takeField(v, 2, 2);
  std::array<unsigned long, 4> d{};
  for (unsigned long& dk : d) dk = takeField(v, 10, 2);

  const std::array<radiometry::Band, 4> bands = {
      radiometry::Band{790, 40}, radiometry::Band{735, 10}, radiometry::Band{660, 40},
      radiometry::Band{550, 40}};
  ReflectanceTable table;
  for (std::size_t k = 0; k < bands.size(); ++k) {
    // With c = 2 and d = 37 the sum is 337, a reflectance of 0.337. The fields limit the result to
    // 0.100 through 0.499.
    table[bands[k]] = static_cast<float>(100 + 100 * c[k] + d[k]) * 0.001f;
  }
  // With a = 3 and b = 45 the serial number is 5045.
  return {std::to_string(2000 + 1000 * a + b), table};
}

std::string extractMicasenseSerialNumber(const std::string& qrText) {
  return sys::string::split(qrText, {'_'}).front();
}

bool isOldMicasenseWithArbitraryOrientation(const std::string& serialNumber) {
  const std::vector<std::string> pieces = sys::string::split(serialNumber, {'-'});
  if (pieces.size() != 3) return false;
  // The QR text is foreign input: a middle piece without a leading number, or one too long for
  // a long, is no known older serial rather than an error escaping the detection.
  const std::string& middle = pieces[1];
  // std::from_chars does not skip leading white space, so it is skipped here. Characters after the
  // number are ignored.
  const auto begin = std::find_if(middle.begin(), middle.end(),
                                  [](unsigned char c) { return std::isspace(c) == 0; });
  const char* first = middle.data() + (begin - middle.begin());
  long number = 0;
  const std::from_chars_result parsed =
      std::from_chars(first, middle.data() + middle.size(), number);
  if (parsed.ec != std::errc()) return false;
  return number < kFirstArbitraryOrientationFreeSerial;
}

std::optional<ReflectanceFunction> extractMicasenseReflectance(const std::string& qrText) {
  const std::vector<std::string> pieces = sys::string::split(qrText, {'_'});
  if (pieces.size() != 2) return std::nullopt;
  const std::string& group = pieces[1];
  // only digits reach the number conversions, so a malformed text cannot throw
  if (group.size() != kReflectanceGroupLength || !allDigits(group)) return std::nullopt;
  // The 14 digits split into 4 + 3 + 4 + 3: wavelength, reflectance in thousandths, and the same
  // again. "04005000800600" means 0.5 at 400 nm and 0.6 at 800 nm, which gives a slope of 0.00025
  // and a constant term of 0.4.
  const float lambda1 = std::stof(group.substr(0, 4));
  const float r1 = std::stof(group.substr(4, 3));
  const float lambda2 = std::stof(group.substr(7, 4));
  const float r2 = std::stof(group.substr(11, 3));
  // one wavelength twice defines no line
  if (lambda1 == lambda2) return std::nullopt;
  const float rho1 = r1 * 0.001f;
  const float rho2 = r2 * 0.001f;
  const float slope = (rho2 - rho1) / (lambda2 - lambda1);
  const float c0 = rho2 - lambda2 * slope;
  ReflectanceFunction function;
  function.coefficients = Eigen::Vector3f(c0, slope, 0.0f);
  function.minWavelengthNm = lambda1;
  function.maxWavelengthNm = lambda2;
  return function;
}

// The whole QR text is the key, not just the serial number, so any difference in the text means no
// entry.
std::optional<ReflectanceFunction> extractReflectanceFromOldMicasenseDB(const std::string& qrText) {
  const auto& table = oldPanelTable();
  const auto it = table.find(qrText);
  if (it == table.end()) return std::nullopt;
  ReflectanceFunction function;
  function.coefficients = Eigen::Vector3f(it->second[0], it->second[1], it->second[2]);
  function.minWavelengthNm = kOldPanelLowestWavelength;
  function.maxWavelengthNm = kOldPanelHighestWavelength;
  return function;
}

}  // namespace velmora::reflectancetarget
