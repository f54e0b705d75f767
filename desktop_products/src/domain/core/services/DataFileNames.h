#pragma once

// The names of the files in the storage folder's Data folder, where every
// project's rasters, zone, boundary and annotation files and attachments lie
// flat. Records keep bare names only; this is the one place that forms them,
// lists the side files a data file drags along, and turns a bare name into a
// Data-folder path. No state; safe on any thread.

#include <QString>
#include <QStringList>
#include <QUuid>

#include "application/desktop_common/ApplicationEnums.h"

namespace fileService {

// "img_<id>.tif" for IMAGE and TARGETED_OPERATION, "zon_<id>.zip" for
// ZONATION, "bdr_<id>.<extension>" ("zip" for an empty one) for BORDER, the
// null text for every other type. The extension is read for BORDER only.
QString buildFileName(application::LayerType type, const QUuid& id, const QString& extension);
// "zon": a name that starts with it (case-sensitive) is a zonation file.
QString zonationFilePrefix();
// "ann_<new random id>.geojson".
QString buildAnnotationFileName();
// "ann_att_<id>.<extension>", "unknown" for an empty extension.
QString buildAnnotationAttachmentFileName(const QUuid& id, const QString& extension);
// The zonation file name followed by ".tif".
QString buildZonationRenderingFileName(const QString& zonationFileName);
// "logo_<new random id>.<extension>", the extension as given.
QString buildUserCustomtLogoFileName(const QString& extension);

// The side files of a data file, itself not included: its five raster side
// files, and for a zonation file also its rendering raster and that raster's
// five side files. Names only; nothing is looked up on disk.
QStringList relatedFileNames(const QString& fileName);

// Whether `path` is an existing regular file with the edition's project-file
// `suffix` (dot included, exact case); never for an empty suffix.
bool isLegacyProject(const QString& path, const QString& suffix);

// False, with a WARNING line, when `path` is an existing file directly in
// `dataFolder` (a write would replace it); true otherwise, and for an empty
// `dataFolder`. Only for the log: a caller writes whatever it answers.
bool warnWhenOverwritingExistingDataFile(const QString& path, const QString& dataFolder);

// Whether a record's text is a bare file name: not empty, not "." or "..",
// and free of "/", "\" and NUL. Only such names may be joined to a folder.
bool isBareFileName(const QString& fileName);
// The path of a bare file name in `dataFolder` (ending with "/"); the null
// text, with an ERROR line naming `fileName`, for any other text.
QString dataFilePath(const QString& dataFolder, const QString& fileName);

}  // namespace fileService
