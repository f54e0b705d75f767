#pragma once

// The twelve user-interface languages for a combo box: each named in itself,
// sorted by that name in the platform's collation at construction.

#include <QString>
#include <QVector>

#include "domain/core/models/base/AbstractListModel.h"
#include "domain/localization/services/Language.h"

class LanguageModel : public AbstractListModel {
  Q_OBJECT

 public:
  struct Item {
    localization::Language language;
    QString displayText;
  };

  // Selects `current`'s row (-1 for NONE).
  LanguageModel(localization::Language current, QObject* parent);

  // The language's name in itself, never translated; empty for a value that
  // is no language.
  static QString languageDisplayText(localization::Language language);
  int findLanguageIndex(localization::Language language) const;
  // NONE for a row outside the list.
  localization::Language getLanguage(int row) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

 private:
  QVector<Item> m_items;
};
