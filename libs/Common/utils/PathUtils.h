#pragma once

#include <string>

// String-level path helpers for code that keeps paths as std::string. The
// extension and composition helpers work on the cleaned form of
// velmora::sys::file::Path ("/" separators); getDirname and getBasename cut
// the text literally.
namespace quarn::utils {

// The extension of the last element without its dot ("TIF" for a/b.TIF,
// "gz" for archive.tar.gz); empty when there is none (a/b, .hidden).
std::string getFileExtension(const std::string& s);

// The path without the extension of its last element (dir/x.tif gives dir/x).
std::string removeFileExtension(const std::string& s);

// The text before the last `separator`; empty when it does not occur.
std::string getDirname(const std::string& s, char separator = '/');

// The text after the last `separator`; the whole of `s` when it does not occur.
std::string getBasename(const std::string& s, char separator = '/');

// `b` joined below `a` (a leading "/" of `b` does not make it replace `a`).
std::string composePath(const std::string& a, const std::string& b);

}  // namespace quarn::utils
