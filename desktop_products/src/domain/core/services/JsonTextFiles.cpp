/*
 * Reads whole text and JSON files into memory and writes JSON through a replacement file. The
 * camera parameters reader builds on the text reader and only adds log lines about the outcome,
 * while the JSON reader opens its file itself. A writer's failure becomes a result made by
 * failure(), so callers can test it with failedFor().
 */
#include "domain/core/services/JsonTextFiles.h"

#include <QFile>
#include <QJsonParseError>

#include "Common/utils/Log.h"
#include "Velmora/sys/FileReplacement.h"
#include "domain/core/services/FileFailure.h"

namespace fileService {
namespace {

using quarn::log::LogLevel;

// QJsonDocument::Indented indents by four spaces, one member or element a
// line, and ends with a line end.
QByteArray indentedJson(const QJsonDocument& document) {
  return document.toJson(QJsonDocument::Indented);
}

}  // namespace

QString readTextFile(const QString& path) {
  if (path.isEmpty()) return QString();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    const QString reason = file.errorString();
    const QString detail =
        reason.isEmpty() ? QString() : QStringLiteral(" (Error: %1)").arg(reason);
    QUARN_LOG(LogLevel::ERROR) << "Could not read text file: " << path.toStdString()
                               << detail.toStdString();
    return QString();
  }
  const QByteArray bytes = file.readAll();
  // The decoder stops at the first NUL, as the file's text ends there.
  const int end = bytes.indexOf('\0');
  // Without a NUL indexOf gives -1 and all bytes are decoded; the five bytes "ab", NUL, "cd" give
  // end 2 and the text "ab".
  return QString::fromUtf8(bytes.constData(), end < 0 ? bytes.size() : end);
}

QString readXmlFromCameraParametersFile(const QString& path) {
  if (path.isEmpty()) return QString();
  const QString text = readTextFile(path);
  // An unreadable file and an empty one look the same here, so both take the error line below; an
  // unreadable one has by then been logged by readTextFile too.
  if (!text.isEmpty()) {
    QUARN_LOG(LogLevel::INFO) << "Obtaining camera parameters from user-provided file: "
                              << path.toStdString();
    return text;
  }
  QUARN_LOG(LogLevel::ERROR)
      << "Ignoring user-provided camera parameters file, because it is empty or could not be read: "
      << path.toStdString();
  return text;
}

QJsonDocument readJson(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    QUARN_LOG(LogLevel::WARNING) << "Could not read json file: " << path.toStdString();
    return QJsonDocument();
  }
  // fromJson reports syntax errors only through this object and returns a null document with them,
  // so the final return serves both outcomes.
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError) {
    QUARN_LOG(LogLevel::WARNING) << "Error during parsing json file: " << path.toStdString()
                                 << ", error:" << error.errorString().toStdString();
  }
  return document;
}

application::ResultWrapper writeJson(const QString& path, const QJsonDocument& document) {
  QUARN_LOG(LogLevel::DEBUG) << "FileService: Writing JSON file " << path.toStdString();
  // The file system gets the name in its own encoding through encodeName, while the log lines use
  // UTF-8.
  velmora::sys::file::FileReplacement replacement(QFile::encodeName(path).toStdString());
  // Checked before the document is turned into text: a replacement that could not be set up has
  // nothing to write to.
  if (!replacement.ok()) {
    QUARN_LOG(LogLevel::WARNING) << "Could not write json file: " << path.toStdString() << " ("
                                 << replacement.error() << ")";
    return failure(ReasonForFailure::FAILED_TO_WRITE_FILE, path);
  }
  const QByteArray bytes = indentedJson(document);
  // commit() runs only after a complete write, because || stops at the first failure; a partly
  // written replacement is thus never put in the target's place.
  if (!replacement.write(bytes.constData(), static_cast<std::size_t>(bytes.size())) ||
      !replacement.commit()) {
    QUARN_LOG(LogLevel::WARNING) << "Could not write json file: " << path.toStdString() << " ("
                                 << replacement.error() << ")";
    return failure(ReasonForFailure::FAILED_TO_WRITE_FILE, path);
  }
  return application::ResultWrapper();
}

}  // namespace fileService
