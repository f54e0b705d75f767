#pragma once

// The one order of display names in the application: alphabetical by the
// user's locale, without regard to case, with runs of digits compared by
// their value (Field 2 before Field 10). Names that differ only in case are
// equal: neither is less than the other.
//
// Threads: the comparison shares one collator (made with the default locale
// on first use and kept until exit; the C locale sorts as English does), so
// it runs on the main thread only.

class NamedItemBase;
class QString;

namespace sortedDisplayNames {

struct LessThanOperator {
  bool operator()(const QString& left, const QString& right) const;
  // By the items' display names.
  bool operator()(const NamedItemBase* left, const NamedItemBase* right) const;
};

}  // namespace sortedDisplayNames
