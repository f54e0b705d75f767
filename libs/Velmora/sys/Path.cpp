/*
 * Keeps paths as normalised text, takes them apart and joins them, and converts them to and from
 * file URIs. The constructors here pass their input through cleanupPathString(), so equality can
 * compare plain text. Most functions work on the text alone; relativePath() also needs the current
 * folder to make paths absolute, and makeURI() resolves rooted local paths on the file system, so
 * both can throw. extractPathAndPageIndexFromFileURI() undoes what makeURI() builds, and
 * extractPathFromPathURI() narrows it to URIs without a page.
 */
#include "Velmora/sys/Path.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <ostream>
#include <regex>

#include "Velmora/sys/String.h"

namespace velmora::sys::file {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string stripLeadingSlashes(const std::string& text) {
  const auto first = text.find_first_not_of('/');
  return first == std::string::npos ? std::string() : text.substr(first);
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// '/' and ':' pass unencoded so that folder separators, a drive such as "C:" and the "file:"
// prefix added before encoding survive.
bool isUnreservedInUri(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
}

std::string percentEncode(const std::string& text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const char ch : text) {
    // The unsigned value is needed for the shift below: a negative char would give a negative
    // index into kHex. A byte 0xC3 becomes "%C3".
    const auto byte = static_cast<unsigned char>(ch);
    if (isUnreservedInUri(byte)) {
      encoded.push_back(ch);
    } else {
      encoded.push_back('%');
      encoded.push_back(kHex[byte >> 4]);
      encoded.push_back(kHex[byte & 0x0F]);
    }
  }
  return encoded;
}

// "+" is a space; "%XY" is one byte (std::stoi base 16, which throws
// std::invalid_argument when XY does not begin a number).
std::string percentDecode(const std::string& text) {
  std::string decoded;
  decoded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char ch = text[i];
    if (ch == '+') {
      decoded.push_back(' ');
    } else if (ch == '%' && i + 2 < text.size()) {
      decoded.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      decoded.push_back(ch);
    }
  }
  return decoded;
}

}  // namespace

Path::Path(const std::string& path) : m_path(cleanupPathString(path)) {}

// A null pointer becomes the empty path, as constructing std::string from null is undefined.
Path::Path(const char* path) : Path(std::string(path ? path : "")) {}

Path::Path(std::filesystem::path path) : m_path(cleanupPathString(path.native())) {}

Path::Path(boost::filesystem::path path) : m_path(cleanupPathString(path.native())) {}

std::filesystem::path Path::toStdPath() const { return m_path; }

boost::filesystem::path Path::toBoostPath() const {
  return boost::filesystem::path(m_path.native());
}

std::string Path::toStdString() const { return m_path.native(); }

bool Path::operator==(const Path& other) const { return m_path.compare(other.m_path) == 0; }

std::ostream& operator<<(std::ostream& os, const Path& path) { return os << path.toStdString(); }

std::string cleanupPathString(const std::string& path) {
  std::string text = path;
  std::replace(text.begin(), text.end(), '\\', '/');
  // Noted before normalising, which may reduce the two leading slashes of a network path to one;
  // the missing slash is then put back.
  const bool network = startsWith(text, "//");

  text = boost::filesystem::path(text).lexically_normal().string();

  if (network && !startsWith(text, "//")) {
    text.insert(0, "/");
  }
  if (startsWith(text, "./")) {
    text.erase(0, 2);
  }
  // Together with the next step this removes the trailing "/." or "/" that normalising can leave
  // for a folder, so "a/b/" and "a/b" become equal. The roots "/" and "//" are spared.
  if (text.size() >= 2 && endsWith(text, "/.") && text != "/.") {
    text.erase(text.size() - 2);
  }
  if (!text.empty() && endsWith(text, "/") && text != "/" && text != "//") {
    text.erase(text.size() - 1);
  }
  return text;
}

Path join(const Path& a, const Path& b) {
  const std::string aText = a.toStdString();
  if (aText.empty()) {
    return b;
  }
  // Returned whole so that a network path keeps both slashes; stripping them below would turn
  // "//server/x" into "/server/x".
  if (aText == "/" && b.toStdPath().has_root_directory()) {
    return b;
  }
  std::filesystem::path joined = a.toStdPath();
  // Appending a rooted path with /= would replace the left side, so the slashes go first: "/a" and
  // "/b" give "/a/b".
  joined /= stripLeadingSlashes(b.toStdString());
  return Path(joined);
}

bool isSamePath(const Path& a, const Path& b) { return a.toStdString() == b.toStdString(); }

Path dirname(const Path& path) {
  const std::filesystem::path stdPath = path.toStdPath();
  if (stdPath.empty()) {
    return Path();
  }
  const std::filesystem::path parent = stdPath.parent_path();
  // A bare name has no parent in std::filesystem; "." stands for its folder, so the result can
  // still be used as a path.
  if (parent.empty()) {
    return Path(".");
  }
  return Path(parent);
}

std::string filename(const Path& path) { return path.toStdPath().filename().native(); }

std::string basename(const Path& path) { return path.toStdPath().stem().native(); }

std::string extension(const Path& path) { return path.toStdPath().extension().native(); }

// For "/a/img.tif" this joins "/a" and "img" into "/a/img"; only the last extension is dropped, so
// "x.tar.gz" becomes "x.tar".
Path basepath(const Path& path) { return join(dirname(path), Path(basename(path))); }

std::string relativePath(const Path& from, const Path& to) {
  const std::string fromText = from.toStdString();
  const std::string toText = to.toStdString();
  const auto mismatch = std::mismatch(
      fromText.begin(),
      fromText.begin() + static_cast<std::ptrdiff_t>(std::min(fromText.size(), toText.size())),
      toText.begin());
  const std::string common(fromText.begin(), mismatch.first);
  // Paths that share no more than the root return `to` unchanged instead of a climb up to the
  // root. The comparison is by character; whole components are matched below.
  if (common.empty() || common == "/") {
    return toText;
  }

  const std::filesystem::path fromAbsolute = std::filesystem::absolute(from.toStdPath());
  const std::filesystem::path toAbsolute = std::filesystem::absolute(to.toStdPath());

  auto fromIt = fromAbsolute.begin();
  auto toIt = toAbsolute.begin();
  while (fromIt != fromAbsolute.end() && toIt != toAbsolute.end() && *fromIt == *toIt) {
    ++fromIt;
    ++toIt;
  }

  std::filesystem::path result;
  // Each component of `from` left over is one folder to climb, so `from` counts as a folder: from
  // "/data/a/b" to "/data/c" gives "../../c". A "." component needs no climb.
  for (; fromIt != fromAbsolute.end(); ++fromIt) {
    if (*fromIt != ".") {
      result /= "..";
    }
  }
  for (; toIt != toAbsolute.end(); ++toIt) {
    result /= *toIt;
  }
  return cleanupPathString(result.native());
}

std::string toNativeSeparators(const Path& path) { return path.toStdString(); }

std::string makeURI(Path path, std::optional<unsigned int> pageIndex) {
  const bool network = startsWith(path.toStdString(), "//");
  const bool hasRoot = path.toStdPath().has_root_directory();
  // Resolves links and ".." as far as the path exists. Network paths are left out, since this
  // could lose their double slash.
  if (hasRoot && !network) {
    path = Path(std::filesystem::weakly_canonical(path.toStdPath()));
  }

  std::string text = path.toStdString();
  if (hasRoot) {
    text = std::string("file://") + (network ? "" : "/") + stripLeadingSlashes(text);
  }

  // Encoded before the page is added, so a '#' in a file name becomes "%23" and the only bare '#'
  // starts the fragment.
  std::string uri = percentEncode(text);
  if (pageIndex) {
    uri += "#page=" + std::to_string(*pageIndex);
  }
  return uri;
}

UriParseResult extractPathAndPageIndexFromFileURI(std::string uri) {
  std::optional<unsigned int> pageIndex;
  // The fragment is cut off before decoding, so an encoded "%23" in the path is not mistaken for
  // its start. An empty fragment counts as no page.
  const auto hash = uri.find('#');
  if (hash != std::string::npos) {
    const std::string fragment = uri.substr(hash + 1);
    if (!fragment.empty()) {
      static const std::regex kPagePattern("page=([\\d]+)");
      std::smatch match;
      if (!std::regex_search(fragment, match, kPagePattern)) {
        return UriParseError::InvalidPageIndex;
      }
      const unsigned long page = std::stoul(match[1].str(), nullptr, 10);
      // Larger numbers would not fit the 32-bit page index: refused rather
      // than truncated to their low bits.
      if (page > std::numeric_limits<unsigned int>::max()) {
        return UriParseError::InvalidPageIndex;
      }
      pageIndex = static_cast<unsigned int>(page);
    }
    uri.erase(hash);
  }

  const std::string decoded = percentDecode(uri);

  const auto separator = decoded.find("://");
  // Text without a scheme is taken as a plain path, but it has been decoded too, so a '+' in it is
  // now a space.
  if (separator == std::string::npos) {
    return PathAndPageIndex{Path(decoded), pageIndex};
  }
  if (decoded.compare(0, separator, "file") != 0) {
    return UriParseError::InvalidScheme;
  }

  const std::vector<std::string> parts =
      velmora::sys::string::split(decoded.substr(separator + 3), {'/'});
  const std::string& host = parts.front();

  std::size_t offset = 3;
  if (parts.size() >= 2 && parts[1].size() == 2 && isAsciiLetter(parts[1][0]) &&
      parts[1][1] == ':') {
    offset = 4;
  }
  if (host.empty()) {
    // offset as chosen
  } else if (host == "localhost") {
    offset += 9;
  } else {
    offset = 1;
  }

  // substr throws std::out_of_range for a start past the end, hence the limit; a start at the end
  // gives an empty path.
  const std::size_t start = std::min(separator + offset, decoded.size());
  return PathAndPageIndex{Path(decoded.substr(start)), pageIndex};
}

std::optional<Path> extractPathFromPathURI(std::string uri) {
  const UriParseResult result = extractPathAndPageIndexFromFileURI(std::move(uri));
  // A page index makes the URI refer to more than a file, so it is refused like a parse error.
  if (!result || result.value().pageIndex) {
    return std::nullopt;
  }
  return result.value().path;
}

}  // namespace velmora::sys::file
