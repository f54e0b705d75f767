#pragma once

// The base of the settings holders of the common libraries (the cloud
// client's, the localization's and CommonSettings). Values live in the
// platform settings store named after the maker and the edition the holder
// is made for (see detail/SettingsStore.h), in sections and keys; every
// operation opens the store anew, so a value written through one holder is
// read through any other of the same edition and suffix. No operation reports an error: an absent key
// reads as the caller's default, and a change the platform cannot write is
// lost. Holders keep no lock of their own (only the batches below share one
// in the store); they may be used from any thread.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace common::helpers {

class SettingsBase {
 public:
  // The store of the edition called `editionName` (its product name; empty
  // for no edition): start-up names the installed edition, a test the
  // edition it installs or none.
  explicit SettingsBase(QString editionName);
  virtual ~SettingsBase() = default;

  QString editionName() const { return m_editionName; }

  // The edition's name, followed by "-" and the suffix when there is one.
  QString application() const;
  // Effective from the next operation on.
  void setSettingsSuffix(const QString& suffix);

  // With an empty section the key is at the root and the sub-key is ignored;
  // otherwise a sub-key makes the key a group holding it.
  virtual void write(const QString& section, const QString& key, const QVariant& value,
                     const QString& subKey);
  virtual QVariant read(const QString& section, const QString& key, const QVariant& defaultValue,
                        const QString& subKey);
  // Deletes the key of the section (of the root when empty) with everything
  // stored below it.
  virtual void removeKey(const QString& section, const QString& key);
  virtual void removeSection(const QString& section);

  // Keys of one section (not the root) that belong together, written,
  // removed or read in one opening of the store: a change reaches the file
  // whole or not at all, and a read sees no other batch half done.
  void writeValues(const QString& section, const std::vector<std::pair<QString, QVariant>>& values);
  void removeKeys(const QString& section, const QStringList& keys);
  // In the order of `keys`; an absent key reads as an invalid QVariant.
  QVariantList readValues(const QString& section, const QStringList& keys);

 private:
  QString m_editionName;
  QString m_suffix;
};

// The flag that points the online services at their staging servers.
class CommonSettings : public SettingsBase {
 public:
  using SettingsBase::SettingsBase;

  enum class Section { DEVELOPMENT };
  enum class Key { STAGING_SERVERS };

  // "Development" and "StagingServers"; the empty text for any other value.
  static QString toString(Section section);
  static QString toString(Key key);

  bool useStagingServers();
};

}  // namespace common::helpers
