#pragma once

// Application settings kept in memory, for a test that hands a backend
// settings of its own: nothing reaches the platform store, and two holders
// never share a value. Paths are composed as the store composes them
// ("Section/Key/subKey"). The login token batch (clearOAuth2Token) goes to
// the store directly and is not kept here.

#include <QMap>
#include <QString>
#include <QVariant>

#include "application/desktop_common/settings/ApplicationSettings.h"

namespace application::testing {

class MemorySettings : public ApplicationSettings {
 public:
  // The store the login token batch goes to is that of no edition unless
  // the test names the edition it installs.
  explicit MemorySettings(const QString& editionName = QString())
      : ApplicationSettings(editionName) {}

  void write(const QString& section, const QString& key, const QVariant& value,
             const QString& subKey) override {
    m_values.insert(path(section, key, subKey), value);
  }
  QVariant read(const QString& section, const QString& key, const QVariant& defaultValue,
                const QString& subKey) const override {
    return m_values.value(path(section, key, subKey), defaultValue);
  }
  void removeKey(const QString& key) override { removeTree(key); }
  void removeSection(const QString& section) override { removeTree(section); }

  // Every stored path, for a test that checks nothing else was written.
  QStringList paths() const { return m_values.keys(); }

 private:
  static QString path(const QString& section, const QString& key, const QString& subKey) {
    QString composed = section.isEmpty() ? key : section + '/' + key;
    if (!section.isEmpty() && !subKey.isEmpty()) composed += '/' + subKey;
    return composed;
  }
  // The value at `path` and everything below it, as the store removes a group.
  void removeTree(const QString& path) {
    const QString below = path + '/';
    for (auto it = m_values.begin(); it != m_values.end();) {
      if (it.key() == path || it.key().startsWith(below)) {
        it = m_values.erase(it);
      } else {
        ++it;
      }
    }
  }

  QMap<QString, QVariant> m_values;
};

}  // namespace application::testing
