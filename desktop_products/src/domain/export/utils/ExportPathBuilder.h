#pragma once

// Where an export writes: the per-project folder inside the folder the user
// chose, and the names of the output files in it. Project and layer names
// come from the user, so each one becomes a single file-name component:
// path separators ("/" and "\") and control characters (NUL among them)
// become "_", and a name that is empty, "." or ".." is refused. A refused
// name or an empty folder gives an empty result, which callers treat as
// failure; no result ever lies outside the given folder. Any thread.

#include <QString>

#include "application/desktop_common/qml/FileExtensionHelper.h"

namespace exportPathBuilder {

// The name as one file-name component; empty when it is refused.
QString toFileNameComponent(const QString& name);

// The folder an export of the project `name` writes into: `parent` itself
// (as QDir::path gives it, nothing created) when its last component already
// is the name's component, else the subfolder of that name, made with any
// missing parents. Empty when the name is refused, `parent` is empty or the
// folder cannot be made.
QString makeExportFolder(const QString& parent, const QString& name);

// "<folder>/<name><suffix>", then "." and the default suffix of `extension`
// unless the file name already ends with a dot and one of its suffixes (any
// letter case); INVALID appends nothing. Separators and control characters
// in `suffix` become "_" too. Empty when the name is refused or `folder` is
// empty. A layer "Ortho", suffix ".rgb" and TIF give "<folder>/Ortho.rgb.tif".
QString buildExportPath(const QString& folder, const QString& name,
                        FileExtensionHelper::Extension extension,
                        const QString& suffix = QString());

// A path the user chose, with the extension's default suffix appended as
// FileExtensionHelper::appendDefaultSuffix does.
QString buildFileName(const QString& path, FileExtensionHelper::Extension extension);

}  // namespace exportPathBuilder
