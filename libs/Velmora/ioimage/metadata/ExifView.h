#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora::ioimage::metadata {

// The value type of rational writes.
struct Rational {
  std::int32_t numerator = 0;
  std::int32_t denominator = 1;
};

// The EXIF and XMP metadata of one image file, read once into memory. The
// view is a detached copy: changes reach a file only through write().
//
// Keys are Exiv2's text keys, "Exif.<group>.<tag>" or "Xmp.<prefix>.<name>";
// the family is chosen by that literal beginning. Keyed reads throw
// InvalidExifKey for a key of neither family, an absent key or a key Exiv2
// rejects, and InvalidExifKeyFormat for a value of the wrong kind. A failed
// operation leaves the view as it was.
//
// velmora::ioimage::init() must have run (XMP namespaces and parser lock).
// One thread uses a view at a time, also for const reads (the first look-up
// builds a key index); separate views may live on separate threads.
// Move-only; a moved-from view may only be destroyed or assigned to.
class ExifView {
 public:
  // An empty view: no EXIF, no XMP, not from a TIFF.
  ExifView();
  // Reads the file's EXIF and XMP. Throws FileAccessError ("Reading Exif from
  // file \"<path>\" failed: ...") when the file cannot be read.
  explicit ExifView(const std::string& path);
  ExifView(ExifView&& other) noexcept;
  ExifView& operator=(ExifView&& other) noexcept;
  ExifView(const ExifView&) = delete;
  ExifView& operator=(const ExifView&) = delete;
  ~ExifView();

  // False where a keyed read would throw InvalidExifKey.
  bool hasKey(const std::string& key) const;

  // Typed reads of the first datum with the key, for T = int, float, double,
  // std::vector<int>, std::vector<float>, std::vector<double>, std::string,
  // std::vector<std::string> and std::vector<unsigned char>.
  template <typename T>
  T get(const std::string& key) const;

  // The value's bytes as the file stores them, little-endian.
  std::vector<unsigned char> getRaw(const std::string& key) const;
  // Empty where getRaw would throw InvalidExifKey.
  std::optional<std::vector<unsigned char>> getRawIfTagExists(const std::string& key) const;

  // Typed writes, for T = std::string, int, unsigned short, Rational,
  // std::vector<Rational> and std::vector<std::string> (XMP keys only).
  // The first datum with the key is changed, or a new one appended.
  template <typename T>
  void set(const std::string& key, const T& value);

  // Erases the first datum with the key; an absent key is no error.
  void remove(const std::string& key);

  // Replaces the XMP set with the one decoded from an XMP packet. Throws
  // FormatError for text that does not decode.
  void resetXmpFromXml(const std::string& xml);
  // The XMP set as an XMP packet. Throws FormatError.
  std::string getXmpAsXml() const;

  // Replaces the EXIF and XMP of the existing file at `path` with the view's;
  // the file keeps its other metadata (IPTC data, JPEG comment, ICC profile).
  // Throws ExifWritingException, also when the file's metadata cannot be read.
  void write(const std::string& path) const;

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};

template <>
int ExifView::get<int>(const std::string& key) const;
template <>
float ExifView::get<float>(const std::string& key) const;
template <>
double ExifView::get<double>(const std::string& key) const;
template <>
std::vector<int> ExifView::get<std::vector<int>>(const std::string& key) const;
template <>
std::vector<float> ExifView::get<std::vector<float>>(const std::string& key) const;
template <>
std::vector<double> ExifView::get<std::vector<double>>(const std::string& key) const;
template <>
std::string ExifView::get<std::string>(const std::string& key) const;
template <>
std::vector<std::string> ExifView::get<std::vector<std::string>>(const std::string& key) const;
template <>
std::vector<unsigned char> ExifView::get<std::vector<unsigned char>>(const std::string& key) const;

template <>
void ExifView::set<std::string>(const std::string& key, const std::string& value);
template <>
void ExifView::set<int>(const std::string& key, const int& value);
template <>
void ExifView::set<unsigned short>(const std::string& key, const unsigned short& value);
template <>
void ExifView::set<Rational>(const std::string& key, const Rational& value);
template <>
void ExifView::set<std::vector<Rational>>(const std::string& key,
                                          const std::vector<Rational>& value);
template <>
void ExifView::set<std::vector<std::string>>(const std::string& key,
                                             const std::vector<std::string>& value);

}  // namespace velmora::ioimage::metadata
