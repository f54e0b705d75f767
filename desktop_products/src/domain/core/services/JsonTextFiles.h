#pragma once

// Small documents kept whole in a file: text, JSON, and the camera parameters
// file a user may choose. Readers never throw; they answer a null text or
// document and log why. The JSON writer writes a new file beside the target
// and renames it into place, so a failed write leaves the old file as it was
// and nothing beside it. No state; safe on any thread.

#include <QJsonDocument>
#include <QString>

#include "application/desktop_common/Result.h"

namespace fileService {

// The whole file, "\r\n" read as "\n", decoded as UTF-8 up to the first NUL;
// the null text for an empty path (no log line) or a file that cannot be
// opened (an ERROR line with the system's reason).
QString readTextFile(const QString& path);
// The camera parameters file's text; null for an empty path, empty (with an
// ERROR line) for an empty or unreadable file. The content is not checked.
QString readXmlFromCameraParametersFile(const QString& path);
// The parsed document; a null one, with a WARNING line, when the file cannot
// be read or parsed.
QJsonDocument readJson(const QString& path);
// Writes the document indented by four spaces. SUCCESS, or FAILED with
// "Failed to write file '<path>'." and the old file untouched.
application::ResultWrapper writeJson(const QString& path, const QJsonDocument& document);

}  // namespace fileService
