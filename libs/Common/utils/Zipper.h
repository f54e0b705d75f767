#pragma once

#include <string>

// Zip (and gzip/tar) archives through GDAL's virtual file system.
namespace quarn::zipper {

// The GDAL virtual-file-system prefix for the archive kind named by the
// extension of `path` (ASCII case ignored): "/vsizip/" for zip, "/vsigzip/"
// for gz, "/vsitar/" for tar and tgz; empty for anything else. data.tar.gz
// is a gzip file.
std::string fetchArchiveDriver(const std::string& path);

// True when fetchArchiveDriver(path) is not empty.
bool isArchive(const std::string& path);

// Packs the entries of `folder` (not recursive; each under its bare name)
// into `archivePath`, replacing an existing archive. True on success and for
// an empty folder (then no archive is written). False, without touching
// anything, when `folder` is missing or `archivePath` names no archive kind;
// false with an ERROR log when the old archive cannot be removed or the new
// one cannot be written whole. The archive is written beside its place and
// renamed into it once complete, so a failure (a full disk) leaves no partial
// archive.
bool compressFolder(const std::string& folder, const std::string& archivePath);

}  // namespace quarn::zipper
