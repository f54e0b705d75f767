/*
 * Builds one row per language from the enum's meta-object, sorts the rows and selects the current
 * language. A row is therefore a position in sorted order, not an enum value, and
 * findLanguageIndex() and getLanguage() convert between the two. The rows are filled and ordered
 * only in the constructor.
 */
#include "domain/localization/services/LanguageModel.h"

#include <QMetaEnum>

#include <algorithm>

using localization::Language;

LanguageModel::LanguageModel(Language current, QObject* parent) : AbstractListModel(parent) {
  const QMetaEnum meta = QMetaEnum::fromType<Language>();
  for (int i = 0; i < meta.keyCount(); ++i) {
    const auto language = static_cast<Language>(meta.value(i));
    if (language != Language::NONE) m_items.append({language, languageDisplayText(language)});
  }
  std::sort(m_items.begin(), m_items.end(), [](const Item& a, const Item& b) {
    // Lower case on both sides keeps names written small, such as "русский", from being ordered by
    // case.
    return QString::localeAwareCompare(a.displayText.toLower(), b.displayText.toLower()) < 0;
  });
  // Must follow the sort, which moves the rows that the index refers to.
  setSelectedIndex(findLanguageIndex(current));
}

QString LanguageModel::languageDisplayText(Language language) {
  switch (language) {
    case Language::NONE:
      return QStringLiteral("None");
    case Language::DE_DE:
      return QStringLiteral("Deutsch");
    case Language::EN_US:
      return QStringLiteral("English");
    case Language::ES_ES:
      return QStringLiteral("Español");
    case Language::JA_JP:
      return QStringLiteral("日本語");
    case Language::PT_BR:
      return QStringLiteral("Português");
    case Language::ZH_CN:
      return QStringLiteral("中文");
    case Language::KO_KR:
      return QStringLiteral("한국어");
    case Language::FR_FR:
      return QStringLiteral("Français");
    case Language::IT_IT:
      return QStringLiteral("Italiano");
    case Language::RU_RU:
      return QStringLiteral("русский");
    case Language::UK_UA:
      return QStringLiteral("українська");
    case Language::PL_PL:
      return QStringLiteral("Polski");
  }
  return {};
}

int LanguageModel::findLanguageIndex(Language language) const {
  for (int row = 0; row < m_items.size(); ++row) {
    if (m_items[row].language == language) return row;
  }
  // -1 means no selection; the constructor passes it on for NONE, which has no row.
  return -1;
}

Language LanguageModel::getLanguage(int row) const {
  // Accepts -1, so callers can pass the selected index on without a check when nothing is
  // selected.
  return row >= 0 && row < m_items.size() ? m_items[row].language : Language::NONE;
}

int LanguageModel::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is a row, and rows have no children.
  return parent.isValid() ? 0 : m_items.size();
}

QVariant LanguageModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= m_items.size() || role != Qt::DisplayRole) return {};
  return m_items[index.row()].displayText;
}
