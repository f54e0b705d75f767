/*
 * Turns camera and sensor angles into quaternions, and metadata text into bytes or UTC times. The
 * quaternion functions build on axisRotation and fromColumns, and the order of the factors decides
 * the result. GPS stamps are first rewritten as one date-time string and then go through
 * dateTimeToTimeT, so both kinds of time share a parser. A time that does not read comes back as
 * an empty optional.
 */
#include "Velmora/radiometry/optical/OrientationAndTime.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

#include "Velmora/sys/String.h"

namespace velmora::radiometry {
namespace {

// The position of a character is its six-bit value, so the order must not change: A is 0, a is 26,
// / is 63.
const std::string kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// axis is 0, 1 or 2 for x, y or z. A quaternion holds the half angle, and Eigen's constructor
// takes w first: a turn of pi about x gives w near 0 and x = 1.
Eigen::Quaterniond axisRotation(int axis, double angle) {
  Eigen::Vector3d vector = Eigen::Vector3d::Zero();
  vector[axis] = std::sin(angle / 2);
  return Eigen::Quaterniond(std::cos(angle / 2), vector.x(), vector.y(), vector.z());
}

// The vectors must be orthonormal and right-handed, because only a rotation matrix has a matching
// unit quaternion.
Eigen::Quaterniond fromColumns(const Eigen::Vector3d& first, const Eigen::Vector3d& second,
                               const Eigen::Vector3d& third) {
  Eigen::Matrix3d matrix;
  matrix << first, second, third;
  return Eigen::Quaterniond(matrix);
}

// A number that does not parse counts as 0, as the readers have always treated it.
double toDouble(const std::string& text) {
  return velmora::sys::string::toDouble(text).value_or(0.0);
}

// Halves round away from zero: "25/2" is 12.5 and gives 13. A denominator that does not parse
// counts as 0 and yields an empty result, whereas such a numerator yields 0.
std::optional<long long> roundedRational(const std::string& text) {
  const std::vector<std::string> parts = velmora::sys::string::split(text, {'/'});
  if (parts.size() != 2) return std::nullopt;
  const double denominator = toDouble(parts[1]);
  if (denominator == 0.0) return std::nullopt;
  return std::llround(toDouble(parts[0]) / denominator);
}

bool isBase64Character(char c) {
  // Where char is signed, bytes from 0x80 up are negative; the cast makes them compare as large
  // values, so they are refused.
  const auto u = static_cast<unsigned char>(c);
  return (u < 0x80 && std::isalnum(c, std::locale::classic())) || c == '+' || c == '/';
}

}  // namespace

Eigen::Quaterniond eulerAnglesZyxToQuaternion(const Eigen::Vector3d& angles) {
  return axisRotation(2, angles[2]) * axisRotation(1, angles[1]) * axisRotation(0, angles[0]);
}

Eigen::Quaterniond eulerAnglesXyzToQuaternion(const Eigen::Vector3d& angles) {
  return axisRotation(0, angles[0]) * axisRotation(1, angles[1]) * axisRotation(2, angles[2]);
}

Eigen::Quaterniond rollPitchYawToQuaternion(const Eigen::Vector3d& rollPitchYaw,
                                            const Eigen::Vector3d& north,
                                            const Eigen::Vector3d& east,
                                            const Eigen::Vector3d& up) {
  // North cross east points down, so up is negated to keep the frame right-handed.
  const Eigen::Quaterniond nedFrame = fromColumns(north, east, -up);
  const Eigen::Quaterniond attitude = eulerAnglesZyxToQuaternion(
      Eigen::Vector3d(rollPitchYaw[0], rollPitchYaw[1], rollPitchYaw[2]));
  // Acts first in the product and turns the sensor's x axis onto y: (1, 0, 0) becomes (0, 1, 0).
  const Eigen::Quaterniond quarterTurnZ =
      fromColumns(Eigen::Vector3d(0, 1, 0), Eigen::Vector3d(-1, 0, 0), Eigen::Vector3d(0, 0, 1));
  return nedFrame * attitude * quarterTurnZ;
}

Eigen::Quaterniond cameraNadirOrientation() { return axisRotation(0, M_PI); }

Eigen::Quaterniond getRotationInCS(const Eigen::Quaterniond& orientation,
                                   const CoordinateSystemInfo& cs) {
  return fromColumns(cs.east, cs.north, cs.up) * orientation;
}

Eigen::Vector3f createImuOrientation(float first, float second, float third) {
  constexpr float kPi = 3.1415927f;
  const auto toRadians = [](float degrees) {
    // 270 becomes -90 and then about -1.571 radians; 600 becomes 240 and stays outside the range,
    // as there is no second wrap.
    if (degrees < -180.0f) {
      degrees += 360.0f;
    } else if (degrees > 180.0f) {
      degrees -= 360.0f;
    }
    return degrees / 180.0f * kPi;
  };
  return Eigen::Vector3f(toRadians(first), toRadians(second), toRadians(third));
}

// For text of white space alone the search returns npos; the minimum turns that into the size, so
// substr gives an empty string instead of throwing.
std::vector<unsigned char> decodeBase64String(const std::string& text) {
  // Leading white space is skipped; the first character outside the alphabet ends the text.
  const std::size_t first = std::min(text.find_first_not_of(" \t\n\r\f\v"), text.size());
  std::vector<unsigned char> bytes;
  unsigned int bits = 0;
  int bitCount = 0;
  for (const char c : text.substr(first)) {
    if (!isBase64Character(c)) break;
    bits = (bits << 6) | static_cast<unsigned int>(kBase64Alphabet.find(c));
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes.push_back(static_cast<unsigned char>((bits >> bitCount) & 0xFF));
    }
  }
  return bytes;
}

std::optional<std::time_t> dateTimeToTimeT(const std::string& text) {
  std::istringstream stream(text);
  stream.imbue(std::locale::classic());
  // Zeroed because get_time sets only the fields it parses.
  std::tm fields{};
  stream >> std::get_time(&fields, "%Y:%m:%d %T");
  if (stream.fail()) return std::nullopt;
  // timegm reads the fields as UTC, where mktime would apply the machine's time zone.
  return timegm(&fields);
}

std::optional<std::time_t> gpsDateTimeToTimeT(const std::string& dateStamp,
                                              const std::vector<std::string>& timeStamp) {
  if (timeStamp.size() < 3) return std::nullopt;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << dateStamp << ' ';
  for (std::size_t i = 0; i < 3; ++i) {
    const std::optional<long long> value = roundedRational(timeStamp[i]);
    if (!value) return std::nullopt;
    // A width lasts for one insertion, so it is set again for each number; 9, 5 and 7 become
    // "09:05:07".
    text << (i > 0 ? ":" : "") << std::setw(2) << std::setfill('0') << *value;
  }
  return dateTimeToTimeT(text.str());
}

}  // namespace velmora::radiometry
