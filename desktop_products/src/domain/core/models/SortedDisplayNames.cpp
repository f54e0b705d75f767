#include "domain/core/models/SortedDisplayNames.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include "domain/core/models/NamedItemBase.h"

namespace sortedDisplayNames {

namespace {

// The default locale at the first comparison. Qt's collator compares text of
// the C locale code unit by code unit, without numeric mode, so the neutral
// (root) collation of English stands in for it.
QCollator& sharedCollator() {
  static QCollator collator(QLocale().language() == QLocale::C ? QLocale(QLocale::English)
                                                               : QLocale());
  return collator;
}

}  // namespace

bool LessThanOperator::operator()(const QString& left, const QString& right) const {
  QCollator& collator = sharedCollator();
  collator.setNumericMode(true);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  return collator.compare(left, right) < 0;
}

bool LessThanOperator::operator()(const NamedItemBase* left, const NamedItemBase* right) const {
  return (*this)(left->displayName(), right->displayName());
}

}  // namespace sortedDisplayNames
