#pragma once

// The countries of all of Qt's locales for a combo box, each once, by Qt's
// English names: first those with a locale of the chosen language, then the
// others alphabetically.

#include <QList>
#include <QLocale>
#include <QString>
#include <QVector>

#include "domain/core/models/base/AbstractListModel.h"
#include "domain/localization/services/Language.h"

class CountryModel : public AbstractListModel {
  Q_OBJECT

 public:
  struct Item {
    QString name;
    QString code;  // the last two characters of the locale's name
  };
  enum class AppendType { APPEND = 0, PREPEND = 1 };

  // Selects `countryCode`'s row, the default country's when it is not listed.
  CountryModel(const QString& countryCode, localization::Language language, QObject* parent);

  // Adds each locale's country, moving an existing item with its code.
  void fillCountryList(const QList<QLocale>& locales, AppendType type);
  // Within a model reset; the selection is left as it is.
  void sortByLanguage(localization::Language language);

  // The first row with `code`, else the default country's row; -1 if neither.
  int findCountryIndex(const QString& code) const;
  // "DE" for the German languages of the system locale, "JP", "ES", else "US".
  static QString defaultCountryCode();
  QString getCountryCode(int row) const;  // empty outside the list
  QString countryDisplayText(const QString& code) const;
  // The country of the first of Qt's locales whose name contains `code`.
  static QString countryDisplayTextInAllLocales(const QString& code);
  QVector<Item> getCountryItems() const { return m_items; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QVector<Item> m_items;
};

namespace localization {
// The service as "LocalizationService" and the models as anonymous types of
// "com.velmora.Backend" 1, and the language as a metatype.
void registerQmlTypes();
}  // namespace localization
