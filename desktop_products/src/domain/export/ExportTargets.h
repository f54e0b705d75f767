#pragma once

// Where an export may not write, and how staged output takes its place: inside the user's storage
// folder, which holds the projects' own files (an export there could overwrite or delete the very
// files it copies). Paths are compared after resolving the links of their existing leading folders,
// so a detour through ".." or a link is seen through. Any thread.

#include <QString>

namespace exportTargets {

// `path` with "." and ".." collapsed and the links of its longest existing
// leading part resolved; the rest, not yet made, appended as given.
QString resolvedPath(const QString& path);

// Whether `path` is `folder` or lies below it, both resolved.
bool isInside(const QString& path, const QString& folder);

// Puts staged output in place: a staged file replaces `target`; the files
// below a staged folder move to the same places below `target`, replacing
// the files there of the same names and keeping the others, and a `target`
// that does not exist yet becomes the staging folder, renamed. Both
// lie on one volume. False, with an ERROR line, when a move fails.
bool moveIntoPlace(const QString& staging, const QString& target);

}  // namespace exportTargets
