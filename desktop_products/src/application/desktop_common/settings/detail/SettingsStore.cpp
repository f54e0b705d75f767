#include "application/desktop_common/settings/detail/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

#include <mutex>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "application/desktop_quillon_assembly/entities/Product.h"

namespace common::helpers::detail {
namespace {

// Qt would create the file with the process's default mode (0644): it holds
// the user's e-mail address and protected tokens, so it is made owner-only
// first. Qt's rewrites go through a temporary file that takes the mode of
// the file it replaces.
void makeOwnerOnly(const QString& fileName) {
  const QByteArray path = QFile::encodeName(fileName);
  struct stat status {};
  if (::lstat(path.constData(), &status) == 0) {
    if (S_ISREG(status.st_mode) && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      ::chmod(path.constData(), S_IRUSR | S_IWUSR);
    }
    return;
  }
  QDir().mkpath(QFileInfo(fileName).path());
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd >= 0) ::close(fd);
}

QString keyPath(const QString& key, const QString& subKey) {
  return subKey.isEmpty() ? key : key + '/' + subKey;
}

// Held from the opening of the store to its closing (where a change is
// written), for batches only: the platform shares one parsed copy of the
// file between all openings of the process, so another batch's values
// would otherwise be seen half set.
std::mutex& batchMutex() {
  static std::mutex mutex;
  return mutex;
}

}  // namespace

QString storeApplicationName(const QString& editionName, const QString& suffix) {
  return suffix.isEmpty() ? editionName : editionName + '-' + suffix;
}

std::unique_ptr<QSettings> openStore(const QString& application) {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     Product::defaultOrganizationName(), application);
}

std::unique_ptr<QSettings> openStoreForChange(const QString& application) {
  std::unique_ptr<QSettings> settings = openStore(application);
  makeOwnerOnly(settings->fileName());
  return settings;
}

void writeValue(const QString& application, const QString& section, const QString& key,
                const QVariant& value, const QString& subKey) {
  const std::unique_ptr<QSettings> settings = openStoreForChange(application);
  if (section.isEmpty()) {
    settings->setValue(key, value);
    return;
  }
  settings->beginGroup(section);
  settings->setValue(keyPath(key, subKey), value);
  settings->endGroup();
}

QVariant readValue(const QString& application, const QString& section, const QString& key,
                   const QVariant& defaultValue, const QString& subKey) {
  const std::unique_ptr<QSettings> settings = openStore(application);
  if (section.isEmpty()) return settings->value(key, defaultValue);
  settings->beginGroup(section);
  const QVariant value = settings->value(keyPath(key, subKey), defaultValue);
  settings->endGroup();
  return value;
}

void removeValue(const QString& application, const QString& section, const QString& key) {
  const std::unique_ptr<QSettings> settings = openStoreForChange(application);
  if (!section.isEmpty()) settings->beginGroup(section);
  settings->remove(key);
  if (!section.isEmpty()) settings->endGroup();
}

void writeValues(const QString& application, const QString& section, const KeyValues& values) {
  const std::lock_guard<std::mutex> lock(batchMutex());
  const std::unique_ptr<QSettings> settings = openStoreForChange(application);
  settings->beginGroup(section);
  for (const auto& [key, value] : values) settings->setValue(key, value);
  settings->endGroup();
}

void removeValues(const QString& application, const QString& section, const QStringList& keys) {
  const std::lock_guard<std::mutex> lock(batchMutex());
  const std::unique_ptr<QSettings> settings = openStoreForChange(application);
  settings->beginGroup(section);
  for (const QString& key : keys) settings->remove(key);
  settings->endGroup();
}

QVariantList readValues(const QString& application, const QString& section,
                        const QStringList& keys) {
  const std::lock_guard<std::mutex> lock(batchMutex());
  const std::unique_ptr<QSettings> settings = openStore(application);
  settings->beginGroup(section);
  QVariantList values;
  for (const QString& key : keys) values.append(settings->value(key));
  settings->endGroup();
  return values;
}

}  // namespace common::helpers::detail
