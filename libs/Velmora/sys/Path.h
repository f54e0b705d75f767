#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include <boost/filesystem/path.hpp>
#include <boost/outcome/policy/throw_bad_result_access.hpp>
#include <boost/outcome/result.hpp>

namespace velmora::sys::file {

// A path value held in one cleaned form (see cleanupPathString), so that two
// spellings of the same location give the same text. "/" is the separator on
// every system. The empty path is allowed and stays empty.
class Path {
 public:
  Path() = default;
  Path(const std::string& path);
  Path(const char* path);
  Path(std::filesystem::path path);
  Path(boost::filesystem::path path);

  std::filesystem::path toStdPath() const;
  boost::filesystem::path toBoostPath() const;
  std::string toStdString() const;

  // Element-by-element comparison (std::filesystem::path::compare == 0).
  bool operator==(const Path& other) const;
  bool operator!=(const Path& other) const { return !(*this == other); }

 private:
  std::filesystem::path m_path;
};

// Writes the cleaned text (for test output and logging).
std::ostream& operator<<(std::ostream& os, const Path& path);

struct PathAndPageIndex {
  Path path;
  std::optional<unsigned int> pageIndex;  // engaged when the URI had a page fragment
};

enum class UriParseError {
  InvalidScheme = 0,     // a scheme other than "file"
  InvalidPageIndex = 1,  // a non-empty fragment without "page=<digits>"
};

// Asking an error result for its value throws
// boost::outcome_v2::bad_result_access_with<UriParseError>. (Boost 1.74 has no
// default for the policy's second argument; `void` is the later default.)
using UriParseResult = boost::outcome_v2::result<
    PathAndPageIndex, UriParseError,
    boost::outcome_v2::policy::throw_bad_result_access<UriParseError, void>>;

// Cleaning: back-slashes become "/", then Boost's lexically_normal (path
// version 3), keeping a leading "//", dropping a leading "./", a trailing
// "/." and a trailing "/" (except for "/" and "//"). "" stays "".
std::string cleanupPathString(const std::string& path);

// `b` appended below `a`; a leading "/" of `b` is dropped unless `a` is "/"
// ("/data" and "/x" give "/data/x"). An empty `a` gives `b`.
Path join(const Path& a, const Path& b);

// Byte-for-byte equality of the cleaned texts; no file-system look-up.
bool isSamePath(const Path& a, const Path& b);

// The parent path; "." when there is no parent part; "" gives "".
Path dirname(const Path& path);
// The last element.
std::string filename(const Path& path);
// The last element without its extension.
std::string basename(const Path& path);
// The extension with its dot, empty if none.
std::string extension(const Path& path);
// The path without the extension of its last element: dir/x.tif gives dir/x.
Path basepath(const Path& path);

// The path leading from `from` to `to`. When the texts share nothing beyond
// the root, `to` is returned unchanged. Makes both paths absolute against
// the current directory; throws std::filesystem::filesystem_error when that
// fails.
std::string relativePath(const Path& from, const Path& to);

// The cleaned text (its separator is already "/").
std::string toNativeSeparators(const Path& path);

// A percent-encoded file URI for a rooted path ("file:///a/b",
// "file://server/share/x" for a network path), or the encoded text alone for
// a relative path; "#page=N" appended when `pageIndex` holds a value. An
// absolute path is resolved with std::filesystem::weakly_canonical first
// (may throw std::filesystem::filesystem_error).
std::string makeURI(Path path, std::optional<unsigned int> pageIndex);

// The reverse of makeURI. Plain paths (no "://") parse too. Throws
// std::out_of_range for a page number too large for unsigned long and
// std::invalid_argument for a "%" not followed by a hexadecimal number.
UriParseResult extractPathAndPageIndexFromFileURI(std::string uri);

// The path of a URI that parses and carries no page index; empty otherwise.
std::optional<Path> extractPathFromPathURI(std::string uri);

}  // namespace velmora::sys::file
