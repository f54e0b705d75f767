#include "application/desktop_common/settings/SettingsBase.h"

#include <utility>

#include "application/desktop_common/settings/detail/SettingsStore.h"

namespace common::helpers {

SettingsBase::SettingsBase(QString editionName) : m_editionName(std::move(editionName)) {}

QString SettingsBase::application() const {
  return detail::storeApplicationName(m_editionName, m_suffix);
}

void SettingsBase::setSettingsSuffix(const QString& suffix) { m_suffix = suffix; }

void SettingsBase::write(const QString& section, const QString& key, const QVariant& value,
                         const QString& subKey) {
  detail::writeValue(application(), section, key, value, subKey);
}

QVariant SettingsBase::read(const QString& section, const QString& key,
                            const QVariant& defaultValue, const QString& subKey) {
  return detail::readValue(application(), section, key, defaultValue, subKey);
}

void SettingsBase::removeKey(const QString& section, const QString& key) {
  detail::removeValue(application(), section, key);
}

void SettingsBase::removeSection(const QString& section) {
  detail::removeValue(application(), QString(), section);
}

void SettingsBase::writeValues(const QString& section,
                               const std::vector<std::pair<QString, QVariant>>& values) {
  detail::writeValues(application(), section, values);
}

void SettingsBase::removeKeys(const QString& section, const QStringList& keys) {
  detail::removeValues(application(), section, keys);
}

QVariantList SettingsBase::readValues(const QString& section, const QStringList& keys) {
  return detail::readValues(application(), section, keys);
}

QString CommonSettings::toString(Section section) {
  return section == Section::DEVELOPMENT ? QStringLiteral("Development") : QString();
}

QString CommonSettings::toString(Key key) {
  return key == Key::STAGING_SERVERS ? QStringLiteral("StagingServers") : QString();
}

bool CommonSettings::useStagingServers() {
  return read(toString(Section::DEVELOPMENT), toString(Key::STAGING_SERVERS), false, QString())
      .toBool();
}

}  // namespace common::helpers
