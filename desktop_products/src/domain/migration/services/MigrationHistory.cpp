#include "domain/migration/services/MigrationHistory.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include "Common/utils/Log.h"

namespace migration::services {

namespace {

void logUnopened() {
  QUARN_LOG(quarn::log::LogLevel::ERROR) << "MigrationService: could not open marker file!";
}

}  // namespace

MigrationHistory parseMigrationHistory(const QByteArray& text) {
  MigrationHistory history;
  QList<QByteArray> lines = text.split('\n');
  // A final line feed ends the last line; it starts no line of its own.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray line : lines) {
    if (line.endsWith('\r')) line.chop(1);
    const QList<QByteArray> parts = line.split('|');
    if (parts.size() < 2) continue;
    bool ok = false;
    int version = parts[0].toInt(&ok, 10);
    if (!ok) version = 0;
    qulonglong seconds = parts[1].toULongLong(&ok, 10);
    if (!ok) seconds = 0;
    history.emplace(version, static_cast<qint64>(seconds));
  }
  return history;
}

QByteArray formatMigrationHistory(const MigrationHistory& history) {
  QByteArray text;
  for (const auto& [version, seconds] : history) {
    text += QByteArray::number(version) + '|' + QByteArray::number(seconds) + '\n';
  }
  return text;
}

QString migrationHistoryPath(const QString& appLocalDataFolder) {
  return appLocalDataFolder + "/DBS/" + ".migration";
}

bool readMigrationHistory(const QString& path, MigrationHistory& history) {
  history.clear();
  QFile file(path);
  if (!file.exists() && QFileInfo(QFileInfo(path).path()).isDir()) {
    if (!writeMigrationHistory(path, history)) return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    logUnopened();
    return false;
  }
  history = parseMigrationHistory(file.readAll());
  return true;
}

bool writeMigrationHistory(const QString& path, const MigrationHistory& history) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    logUnopened();
    return false;
  }
  const QByteArray text = formatMigrationHistory(history);
  if (file.write(text) != text.size() || !file.commit()) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "MigrationService: could not write marker file " << path.toStdString() << ": "
        << file.errorString().toStdString();
    return false;
  }
  return true;
}

}  // namespace migration::services
