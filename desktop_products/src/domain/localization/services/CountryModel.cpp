/*
 * Builds a country list with one item per code from the names of Qt's locales, and registers the
 * QML types of the localization services. The constructor adds all locales, sorts them with the
 * chosen language's countries in front, and only then looks up the row to select, since sorting
 * moves rows. Adding removes an item with the same code first, which keeps codes unique and lets
 * the second pass move countries forward.
 */
#include "domain/localization/services/CountryModel.h"

#include <QQmlEngine>

#include "domain/localization/services/LanguageModel.h"
#include "domain/localization/services/LocalizationService.h"

#include <algorithm>

using localization::Language;

namespace {

QList<QLocale> allLocales() {
  return QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
}

}  // namespace

CountryModel::CountryModel(const QString& countryCode, Language language, QObject* parent)
    : AbstractListModel(parent) {
  // Sends no model signals itself; during construction no view is attached yet.
  fillCountryList(allLocales(), AppendType::APPEND);
  sortByLanguage(language);
  setSelectedIndex(findCountryIndex(countryCode));
}

void CountryModel::fillCountryList(const QList<QLocale>& locales, AppendType type) {
  for (const QLocale& locale : locales) {
    // "de_CH" gives "CH". Numeric regions are cut to two digits: "en_001" to "01", "en_150" to
    // "50" and "es_419" to "19".
    const QString code = locale.name().right(2);
    // The C locale and the region locales (world, Europe, Latin America).
    if (code == "C" || code == "01" || code == "50" || code == "19") continue;
    const Item item{QLocale::countryToString(locale.country()), code};
    // With de_CH, fr_CH and it_CH, only the item added last remains.
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [&code](const Item& other) { return other.code == code; }),
                  m_items.end());
    if (type == AppendType::APPEND) {
      m_items.append(item);
    } else {
      m_items.prepend(item);
    }
  }
}

void CountryModel::sortByLanguage(Language language) {
  beginResetModel();
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    return QString::localeAwareCompare(a.name.toLower(), b.name.toLower()) < 0;
  });
  QList<QLocale> locales = localization::getMatchingLocalesFor(language);
  // Prepending one by one turns the order round, so DE, AT, CH is reversed first to end up as DE,
  // AT, CH.
  std::reverse(locales.begin(), locales.end());
  fillCountryList(locales, AppendType::PREPEND);
  endResetModel();
}

int CountryModel::findCountryIndex(const QString& code) const {
  // The whole list is searched for `code` before the default gets its turn.
  for (const QString& wanted : {code, defaultCountryCode()}) {
    for (int row = 0; row < m_items.size(); ++row) {
      if (m_items[row].code == wanted) return row;
    }
  }
  return -1;
}

QString CountryModel::defaultCountryCode() {
  switch (QLocale::system().language()) {
    case QLocale::German:
    case QLocale::SwissGerman:
    case QLocale::LowGerman:
      return QStringLiteral("DE");
    case QLocale::Japanese:
      return QStringLiteral("JP");
    case QLocale::Spanish:
      return QStringLiteral("ES");
    default:
      return QStringLiteral("US");
  }
}

QString CountryModel::getCountryCode(int row) const {
  return row >= 0 && row < m_items.size() ? m_items[row].code : QString();
}

// An unlisted code shows the default country's name; the text is empty only if that is unlisted
// too.
QString CountryModel::countryDisplayText(const QString& code) const {
  const int row = findCountryIndex(code);
  return row >= 0 ? m_items[row].name : QString();
}

QString CountryModel::countryDisplayTextInAllLocales(const QString& code) {
  for (const QLocale& locale : allLocales()) {
    if (locale.name().contains(code)) return QLocale::countryToString(locale.country());
  }
  return {};
}

int CountryModel::rowCount(const QModelIndex& parent) const {
  // A flat list: items have no children.
  return parent.isValid() ? 0 : m_items.size();
}

QVariant CountryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_items.size() || role != Qt::DisplayRole) return {};
  return m_items[index.row()].name;
}

namespace localization {

void registerQmlTypes() {
  qmlRegisterUncreatableType<LocalizationService>("com.velmora.Backend", 1, 0, "LocalizationService",
                                                  QString());
  qmlRegisterAnonymousType<CountryModel>("com.velmora.Backend", 1);
  qmlRegisterAnonymousType<LanguageModel>("com.velmora.Backend", 1);
  qRegisterMetaType<Language>("localization::Language");
}

}  // namespace localization
