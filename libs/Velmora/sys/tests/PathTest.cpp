/*
 * Pins down the text rules of Path and its free functions: cleaning, joining, taking apart,
 * relative paths and conversion to and from file URIs. Tables pair inputs with expected text, and
 * SCOPED_TRACE names the row that failed. A Path is cleaned when it is constructed, so results
 * returned as a Path are compared in cleaned form. Building and parsing URIs are tested apart and
 * then as a round trip.
 */
#include "Velmora/sys/Path.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "Velmora/sys/UniqueTemporaryDir.h"

namespace velmora::sys::file {
namespace {

TEST(PathCleanup, bringsEverySpellingIntoOneForm) {
  struct Case {
    std::string text, expected;
  };
  // A ".." removes the element before it, if there is one: in "a/../../b" the first cancels "a"
  // and the second stays, giving "../b". A text that cleans away to nothing becomes ".", but an
  // empty text stays empty, so the two remain distinguishable.
  const Case cases[] = {
      {"C:\\data\\x.tif", "C:/data/x.tif"},
      {"./a/b/", "a/b"},
      {"a//b/./c/../d", "a/b/d"},
      {"/", "/"},
      {"//server/share/", "//server/share"},
      {".", "."},
      {"./", "."},
      {"a/..", "."},
      {"", ""},
      {"a/b/", "a/b"},
      {"/a/b/.", "/a/b"},
      {"../a", "../a"},
      {"a/../../b", "../b"},
      {"/..", "/.."},
      {"\\\\server\\share\\x", "//server/share/x"},
      {"///a", "//a"},  // a leading "//" is kept as a network path
      {"a/./b", "a/b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("text: '" + c.text + "'");
    EXPECT_EQ(cleanupPathString(c.text), c.expected);
    EXPECT_EQ(Path(c.text).toStdString(), c.expected);
  }
}

TEST(Path, everyConstructorCleans) {
  EXPECT_EQ(Path("a//b/").toStdString(), "a/b");
  EXPECT_EQ(Path(std::string("a//b/")).toStdString(), "a/b");
  EXPECT_EQ(Path(std::filesystem::path("a//b/")).toStdString(), "a/b");
  EXPECT_EQ(Path(boost::filesystem::path("a//b/")).toStdString(), "a/b");
  EXPECT_EQ(Path().toStdString(), "");
}

TEST(Path, convertsToStdAndBoostPaths) {
  const Path path("/a/b.tif");
  EXPECT_EQ(path.toStdPath(), std::filesystem::path("/a/b.tif"));
  EXPECT_EQ(path.toBoostPath(), boost::filesystem::path("/a/b.tif"));
}

TEST(Path, equalityComparesCleanedElements) {
  EXPECT_EQ(Path("a/b/"), Path("a//b"));
  EXPECT_EQ(Path("a\\b"), Path("a/b"));
  EXPECT_NE(Path("a/b"), Path("a/c"));
  EXPECT_TRUE(isSamePath(Path("./x/"), Path("x")));
  EXPECT_FALSE(isSamePath(Path("/x"), Path("x")));
}

TEST(PathJoin, appendsBelowTheFirstPath) {
  struct Case {
    std::string a, b, expected;
  };
  // A leading slash on the second path does not make it replace the first, as it would with
  // operator/ of std::filesystem: "/a" and "/x" give "/a/x". The result is cleaned afterwards, so
  // "../b" climbs out of "a" and leaves "b".
  const Case cases[] = {
      {"", "x", "x"},     {"/", "/x", "/x"},   {"/a", "/x", "/a/x"},
      {"a", "/", "a"},    {"a", "", "a"},      {"/data", "b/c", "/data/b/c"},
      {"a", "../b", "b"}, {"/", "x", "/x"},    {"a", "//x", "a/x"},
      {"", "", ""},       {"..", "x", "../x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("a: '" + c.a + "', b: '" + c.b + "'");
    EXPECT_EQ(join(Path(c.a), Path(c.b)).toStdString(), c.expected);
  }
}

TEST(PathParts, dirnameFilenameBasenameExtension) {
  struct Case {
    std::string path, dir, file, base, ext, basePath;
  };
  // Only the last suffix counts as the extension, so "archive.tar.gz" splits into "archive.tar"
  // and ".gz". A leading dot starts a name and not an extension. A bare file name has the folder
  // ".", while the empty path has an empty one.
  const Case cases[] = {
      {"x.tif", ".", "x.tif", "x", ".tif", "x"},
      {"/x", "/", "x", "x", "", "/x"},
      {"/", "/", "", "", "", "/"},
      {"dir/x.tif", "dir", "x.tif", "x", ".tif", "dir/x"},
      {"a/b/archive.tar.gz", "a/b", "archive.tar.gz", "archive.tar", ".gz", "a/b/archive.tar"},
      {"a/.hidden", "a", ".hidden", ".hidden", "", "a/.hidden"},
      {"", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("path: '" + c.path + "'");
    const Path path(c.path);
    EXPECT_EQ(dirname(path).toStdString(), c.dir);
    EXPECT_EQ(filename(path), c.file);
    EXPECT_EQ(basename(path), c.base);
    EXPECT_EQ(extension(path), c.ext);
    EXPECT_EQ(basepath(path).toStdString(), c.basePath);
  }
}

TEST(PathRelative, leadsFromOnePathToTheOther) {
  struct Case {
    std::string from, to, expected;
  };
  // Whole elements are compared, not characters: "/a/b" and "/a/bc" share only "/a", hence
  // "../bc". Paths that share no leading element besides the root give the target itself, so "/x"
  // to "/y" is "/y" and not "../y". Equal paths give an empty text.
  const Case cases[] = {
      {"/a/b", "/a/c/d", "../c/d"},
      {"/a/b/c", "/a", "../.."},
      {"/a", "/a", ""},
      {"/x", "/y", "/y"},
      {"/a/b", "/a/bc", "../bc"},
      {"/a", "/a/b/c", "b/c"},
      {"a", "b", "b"},
      {"dir/a", "dir/b", "../b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("from: '" + c.from + "', to: '" + c.to + "'");
    EXPECT_EQ(relativePath(Path(c.from), Path(c.to)), c.expected);
  }
}

TEST(PathRelative, makesRelativePathsAbsoluteAgainstTheCurrentFolder) {
  const std::filesystem::path current = std::filesystem::current_path();
  const Path inside = join(Path(current), Path("sub/file"));
  EXPECT_EQ(relativePath(Path(current), inside), "sub/file");
}

TEST(PathNativeSeparators, givesTheCleanedText) {
  EXPECT_EQ(toNativeSeparators(Path("a\\b\\c")), "a/b/c");
}

TEST(PathMakeUri, encodesAbsoluteAndRelativePaths) {
  struct Case {
    std::string path;
    // The page is optional because 0 is a valid index: 0u writes "#page=0", while nullopt writes
    // no fragment.
    std::optional<unsigned int> page;
    std::string expected;
  };
  // None of these folders exists, so the canonical form changes nothing.
  const Case cases[] = {
      {"/nonexistent-velmora/my file.pdf", 2u, "file:///nonexistent-velmora/my%20file.pdf#page=2"},
      {"/nonexistent-velmora/x", std::nullopt, "file:///nonexistent-velmora/x"},
      {"rel dir/a b.pdf", std::nullopt, "rel%20dir/a%20b.pdf"},
      {"//server/share/x", std::nullopt, "file://server/share/x"},
      {"a-b_c~d.e:f", 0u, "a-b_c~d.e:f#page=0"},
      {"x#y%z+\xC3\xA9", std::nullopt, "x%23y%25z%2B%C3%A9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("path: '" + c.path + "'");
    EXPECT_EQ(makeURI(Path(c.path), c.page), c.expected);
  }
}

TEST(PathMakeUri, resolvesLinksOfAbsolutePaths) {
  UniqueTemporaryDir temporary;
  // The temporary folder may itself lie behind a link. Without the canonical form, the expected
  // text below would then differ from the resolved one.
  const std::filesystem::path root = std::filesystem::canonical(temporary.path().toStdPath());
  std::filesystem::create_directory(root / "real");
  std::filesystem::create_directory_symlink(root / "real", root / "link");
  // The file doc.pdf does not exist; the existing part of the path is still resolved, and the rest
  // is appended to it.
  EXPECT_EQ(makeURI(Path(root / "link" / "doc.pdf"), std::nullopt),
            "file://" + (root / "real" / "doc.pdf").string());
}

TEST(PathParseUri, givesPathAndPageIndex) {
  struct Case {
    std::string uri, path;
    std::optional<unsigned int> page;
  };
  // The host localhost is dropped, while another host becomes the start of a network path. The
  // slash before a drive letter goes away, so "/C:/x.pdf" is "C:/x.pdf". A plus sign is read as a
  // blank, even in a plain path without a scheme. An escape cut off at the end, as in "%2", stays
  // as it is, and 4294967295 is the largest page a 32-bit unsigned int can hold.
  const Case cases[] = {
      {"file:///data/my%20file.pdf#page=2", "/data/my file.pdf", 2u},
      {"file://localhost/data/x", "/data/x", std::nullopt},
      {"file:///C:/x.pdf", "C:/x.pdf", std::nullopt},
      {"file://localhost/C:/x", "C:/x", std::nullopt},
      {"file://server/share/x", "//server/share/x", std::nullopt},
      {"/plain/a+b", "/plain/a b", std::nullopt},
      {"file:///a.pdf#", "/a.pdf", std::nullopt},
      {"file:///a.pdf#zoom=2&page=7", "/a.pdf", 7u},
      {"file:/a", "file:/a", std::nullopt},
      {"file:///a%2", "/a%2", std::nullopt},
      {"file:///%C3%A9", "/\xC3\xA9", std::nullopt},
      {"file:///a.pdf#page=4294967295", "/a.pdf", 4294967295u},
      {"file://", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("uri: '" + c.uri + "'");
    const UriParseResult result = extractPathAndPageIndexFromFileURI(c.uri);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result.value().path.toStdString(), c.path);
    EXPECT_EQ(result.value().pageIndex, c.page);
  }
}

TEST(PathParseUri, reportsWrongSchemeAndFragment) {
  struct Case {
    std::string uri;
    UriParseError error;
  };
  // A fragment that is not empty must contain a usable page, whereas the bare "#" in the table
  // above is accepted. 4294967296 is one more than a 32-bit unsigned int holds and is reported as
  // an error, not wrapped to 0. The scheme is matched with its case.
  const Case cases[] = {
      {"file:///a.pdf#zoom=2", UriParseError::InvalidPageIndex},
      {"file:///a.pdf#page=", UriParseError::InvalidPageIndex},
      {"file:///a.pdf#page=4294967296", UriParseError::InvalidPageIndex},
      {"ftp:///a", UriParseError::InvalidScheme},
      {"FILE:///a", UriParseError::InvalidScheme},
      {"xfile:///a", UriParseError::InvalidScheme},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("uri: '" + c.uri + "'");
    const UriParseResult result = extractPathAndPageIndexFromFileURI(c.uri);
    ASSERT_TRUE(result.has_error());
    EXPECT_EQ(result.error(), c.error);
  }
}

TEST(PathParseUri, valueOfAnErrorThrows) {
  const UriParseResult result = extractPathAndPageIndexFromFileURI("ftp:///a");
  // Reading the value of a failed result throws, so callers have to check has_value() or
  // has_error() first.
  EXPECT_THROW(result.value(), boost::outcome_v2::bad_result_access_with<UriParseError>);
}

TEST(PathParseUri, conversionFailuresLeaveAsExceptions) {
  // Not every bad input comes back as a UriParseError: a complete escape with wrong digits throws,
  // and so does a page number too large even for 64 bits. Callers that handle only the result
  // still have to expect these exceptions.
  EXPECT_THROW(extractPathAndPageIndexFromFileURI("file:///a%zz"), std::invalid_argument);
  EXPECT_THROW(extractPathAndPageIndexFromFileURI("file:///a#page=99999999999999999999999"),
               std::out_of_range);
}

TEST(PathParseUri, reversesMakeUri) {
  // The plus sign and the percent sign are the critical characters. The parser turns a plain plus
  // into a blank, so the round trip holds only because makeURI writes it as %2B.
  const Path path("/nonexistent-velmora/dir with space/é+%.pdf");
  const UriParseResult result = extractPathAndPageIndexFromFileURI(makeURI(path, 5u));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result.value().path, path);
  EXPECT_EQ(result.value().pageIndex, 5u);
}

TEST(PathParseUri, pathOnlyWithoutPageIndex) {
  // A URI that names a page is refused here, although its path is valid. Parse errors give the
  // same nullopt, so the caller cannot tell the two apart.
  EXPECT_EQ(extractPathFromPathURI("file:///a.pdf#page=1"), std::nullopt);
  EXPECT_EQ(extractPathFromPathURI("file:///a.pdf"), std::optional<Path>(Path("/a.pdf")));
  EXPECT_EQ(extractPathFromPathURI("ftp:///a.pdf"), std::nullopt);
  EXPECT_EQ(extractPathFromPathURI("file:///a.pdf#zoom=1"), std::nullopt);
}

}  // namespace
}  // namespace velmora::sys::file
