#pragma once

// Where an export may not write: inside the user's storage folder, which
// holds the projects' own files (an export there could overwrite or delete
// the very files it copies). Paths are compared after resolving the links of
// their existing leading folders, so a detour through ".." or a link is seen
// through. Reads the settings; any thread.

#include <QString>

namespace exportTargets {

// `path` with "." and ".." collapsed and the links of its longest existing
// leading part resolved; the rest, not yet made, appended as given.
QString resolvedPath(const QString& path);

// Whether `path` is `folder` or lies below it, both resolved.
bool isInside(const QString& path, const QString& folder);

// Whether `path` is or lies in the storage folder's Data folder.
bool isInsideDataFolder(const QString& path);
// Whether `path` is or lies in the storage folder.
bool isInsideStorageFolder(const QString& path);

}  // namespace exportTargets
