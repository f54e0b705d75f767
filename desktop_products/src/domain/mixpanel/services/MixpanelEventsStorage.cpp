#include "domain/mixpanel/services/MixpanelEventsStorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>
#include <mutex>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Common/utils/FileRotator.h"
#include "Common/utils/Log.h"

namespace application::mixpanel {
namespace {

using quarn::log::LogLevel;

constexpr long long kMaxFileBytes = 20000;
const QString kFileName = QStringLiteral("mxp.txt");
const QString kAsideSuffix = QStringLiteral(".loaded");

std::mutex g_mutex;
std::unique_ptr<FileRotator> g_writer;
std::string g_baseName;
QString g_loadedFile;
// Aside files this process made or took over and has not deleted yet: their
// bulks are already on their way, so no later load may read them again.
std::set<QString> g_asideFilesOfThisRun;

// Destroyed first at exit. It takes the lock, so that the state above goes
// after the last background job that used it (the pool's threads are never
// joined in a way that ThreadSanitizer sees), not beside it.
struct ReleasedUnderLock {
  ~ReleasedUnderLock() {
    const std::lock_guard<std::mutex> lock(g_mutex);
    g_writer.reset();
    g_baseName.clear();
    g_loadedFile.clear();
    g_asideFilesOfThisRun.clear();
  }
} g_releasedUnderLock;

QString freshKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The end of the JSON value that starts at `pos` (one past its last byte, or
// the "," after a scalar), or -1 when the text ends inside it.
int valueEnd(const QByteArray& text, int pos) {
  int depth = 0;
  bool inString = false;
  for (int i = pos; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
        if (depth == 0) return i + 1;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      if (--depth <= 0) return depth == 0 ? i + 1 : -1;
    } else if (c == ',' && depth == 0) {
      return i;
    }
  }
  return depth == 0 && !inString ? text.size() : -1;
}

struct ParsedFile {
  std::map<QString, QJsonArray> members;  // in key order, as a JSON object keeps them
  QString error;                          // empty when the whole text was read
};

// Reads the members one by one, so that a fragment cut by a crash loses only
// itself: the complete members before it are kept.
ParsedFile parseMembers(const QByteArray& text) {
  ParsedFile parsed;
  const auto skipBlanks = [&text](int pos) {
    while (pos < text.size() && (QChar::isSpace(text[pos]) || text[pos] == ',')) ++pos;
    return pos;
  };
  const auto fail = [&parsed](const QString& what, int pos) {
    parsed.error = what + QStringLiteral(" at offset ") + QString::number(pos);
    return parsed;
  };
  int pos = skipBlanks(0);
  while (pos < text.size()) {
    if (text[pos] != '"') return fail(QStringLiteral("member name expected"), pos);
    const int keyEnd = valueEnd(text, pos);
    if (keyEnd < 0) return fail(QStringLiteral("cut member name"), pos);
    const QString key = QString::fromUtf8(text.mid(pos + 1, keyEnd - pos - 2));
    pos = keyEnd;
    while (pos < text.size() && QChar::isSpace(text[pos])) ++pos;
    if (pos >= text.size() || text[pos] != ':') return fail(QStringLiteral("':' expected"), pos);
    ++pos;
    const int end = valueEnd(text, pos);
    if (end < 0 || end == pos) return fail(QStringLiteral("cut member value"), pos);
    QJsonParseError error;
    const QJsonDocument value =
        QJsonDocument::fromJson('[' + text.mid(pos, end - pos) + ']', &error);
    if (error.error != QJsonParseError::NoError)
      return fail(error.errorString(), pos + error.offset);
    parsed.members[key] = value.array().at(0).toArray();  // any other value: an empty array
    pos = skipBlanks(end);
  }
  return parsed;
}

QStringList sortedFiles(const QDir& dir, const QStringList& patterns) {
  QStringList names = dir.entryList(patterns, QDir::Files);
  std::sort(names.begin(), names.end());
  return names;
}

QStringList filePatterns(const QString& suffix) {
  QStringList patterns{"mxp.*txt" + suffix};
  if (!g_baseName.empty())
    patterns.prepend(QString::fromStdString(g_baseName) + ".mxp.*txt" + suffix);
  return patterns;
}

// The members of `path` as bulks; an ERROR line for a cut or broken file.
std::deque<QJsonArray> readBulks(QFile& file) {
  std::deque<QJsonArray> bulks;
  const QByteArray content = file.readAll().trimmed();
  if (content.isEmpty()) return bulks;
  // A whole file reads in one pass; member by member only to save what a cut
  // left.
  if (content.endsWith(',')) {
    QJsonParseError error;
    const QJsonDocument whole = QJsonDocument::fromJson('{' + content.chopped(1) + '}', &error);
    if (error.error == QJsonParseError::NoError) {
      const QJsonObject object = whole.object();
      for (auto it = object.begin(); it != object.end(); ++it) bulks.push_back(it->toArray());
      return bulks;
    }
  }
  ParsedFile parsed = parseMembers(content);
  if (!parsed.error.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Mixpanel: Failed to parse offline json events file: "
                               << QFileInfo(file).absoluteFilePath().toStdString() << ", "
                               << parsed.error.toStdString();
  }
  for (auto& member : parsed.members) bulks.push_back(std::move(member.second));
  return bulks;
}

void handOut(const QString& asideFile) {
  g_loadedFile = asideFile;
  g_asideFilesOfThisRun.insert(asideFile);
}

// An aside file left by a run that ended before its bulks were sent. Looked
// for at every load, not once per process: a user who signs in later in the
// run has leftovers of their own.
std::deque<QJsonArray> loadLeftover(const QDir& dir) {
  for (const QString& name : sortedFiles(dir, filePatterns("*" + kAsideSuffix))) {
    QFile file(dir.filePath(name));
    if (g_asideFilesOfThisRun.count(file.fileName()) > 0) continue;
    if (!file.open(QIODevice::ReadOnly)) continue;
    std::deque<QJsonArray> bulks = readBulks(file);
    file.close();
    if (!bulks.empty()) {
      handOut(file.fileName());
      return bulks;
    }
    file.remove();
  }
  return {};
}

void removeEventFiles(const QDir& dir, const QStringList& names) {
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    const QFileInfo info(path);
    if (!info.exists()) continue;
    if (!info.isFile()) {
      QUARN_LOG(LogLevel::WARNING)
          << "Mixpanel: Ignoring attempt to delete non-file " << path.toStdString();
      continue;
    }
    QFile file(path);
    if (!file.remove()) {
      QUARN_LOG(LogLevel::ERROR) << "Mixpanel: Failed to remove file " << path.toStdString() << ": "
                                 << file.errorString().toStdString();
    }
  }
}

void dumpLocked(const std::deque<QJsonObject>& events, const std::deque<QJsonArray>& bulks,
                const std::string& folder) {
  QString name = kFileName;
  if (!g_baseName.empty()) name = QString::fromStdString(g_baseName) + '.' + name;
  // A writer made for another folder or user (a save that ran late, a new
  // sign-in) would put these events where no load looks for them.
  auto wanted = std::make_unique<FileRotator>(folder, name.toStdString(), kMaxFileBytes, 1);
  if (!g_writer || g_writer->filePath() != wanted->filePath()) g_writer = std::move(wanted);
  QJsonObject root;
  QJsonArray single;
  for (const QJsonObject& event : events) single.append(event);
  root.insert(freshKey(), single);
  for (const QJsonArray& bulk : bulks) root.insert(freshKey(), bulk);
  const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Compact).trimmed();
  g_writer->write(text.mid(1, text.size() - 2).toStdString() + ',');
}

std::deque<QJsonArray> loadLocked(const QString& folder) {
  QUARN_LOG(LogLevel::DEBUG) << "Mixpanel: Loading events of base name '" << g_baseName
                             << "' from folder " << folder.toStdString();
  g_writer.reset();
  g_loadedFile.clear();
  const QDir dir(folder);
  std::deque<QJsonArray> leftover = loadLeftover(dir);
  if (!leftover.empty()) return leftover;
  const QStringList names = sortedFiles(dir, filePatterns(QString()));
  std::deque<QJsonArray> result;
  for (const QString& name : names) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::ReadWrite)) continue;
    if (file.size() == 0) continue;
    result = readBulks(file);
    if (result.empty()) {
      file.resize(0);  // nothing complete in it
      continue;
    }
    file.close();
    const QString aside = file.fileName() + '.' + freshKey() + kAsideSuffix;
    if (file.rename(aside)) {
      handOut(aside);
    } else {
      QUARN_LOG(LogLevel::ERROR) << "Mixpanel: Failed to move aside " << name.toStdString() << ": "
                                 << file.errorString().toStdString();
      file.resize(0);  // read it only once
    }
    break;
  }
  if (result.empty()) removeEventFiles(dir, names);
  return result;
}

}  // namespace

void dumpEvents(const std::deque<QJsonObject>& events, const std::deque<QJsonArray>& bulks,
                const std::string& folder) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  dumpLocked(events, bulks, folder);
}

std::deque<QJsonArray> loadEvents(const QString& folder) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return loadLocked(folder);
}

std::deque<QJsonArray> dumpAndLoadEvents(const std::deque<QJsonObject>& events,
                                         const std::deque<QJsonArray>& bulks,
                                         const QString& folder, QString& asideFile) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  dumpLocked(events, bulks, folder.toStdString());
  std::deque<QJsonArray> bulksRead = loadLocked(folder);
  asideFile = std::exchange(g_loadedFile, QString());
  return bulksRead;
}

QString takeLoadedEventsFile() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  return std::exchange(g_loadedFile, QString());
}

void removeLoadedEventsFiles(const QStringList& paths) {
  const std::lock_guard<std::mutex> lock(g_mutex);
  for (const QString& path : paths) {
    QFile file(path);
    if (file.exists() && !file.remove()) {
      QUARN_LOG(LogLevel::ERROR) << "Mixpanel: Failed to remove file " << path.toStdString() << ": "
                                 << file.errorString().toStdString();
      continue;  // still ours: its bulks were sent, a load must not send them again
    }
    g_asideFilesOfThisRun.erase(path);
  }
}

void setStorageBaseFilename(const std::string& name) {
  const QString text = QString::fromStdString(name);
  const bool isUuid = text.size() == 36 && !QUuid::fromString(text).isNull();
  if (!text.isEmpty() && !isUuid) {
    QUARN_LOG(LogLevel::WARNING) << "Mixpanel: The user identifier (" << text.size()
                                 << " characters) is not a UUID; offline events are kept "
                                    "without a base name";
  }
  const std::lock_guard<std::mutex> lock(g_mutex);
  g_baseName = isUuid ? name : std::string();
}

void resetFileRotator() {
  const std::lock_guard<std::mutex> lock(g_mutex);
  g_writer.reset();
}

}  // namespace application::mixpanel
