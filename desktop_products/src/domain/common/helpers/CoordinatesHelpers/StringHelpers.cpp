/*
 * Collects the texts between pairs of double quotes, in order, with one shared regular expression.
 */
#include "domain/common/helpers/CoordinatesHelpers/StringHelpers.h"

#include <QRegularExpression>
#include <QString>

namespace helpers::strings {

std::vector<std::string> extractWordsInBackslashQuotes(const std::string& text) {
  // Compiled once; matching on a const expression is safe from several threads.
  static const QRegularExpression kQuoted = [] {
    // The lazy group ends at the next quote, so "a" b "c" gives a and c, and "" gives an empty
    // string. The option lets a quoted text span lines.
    QRegularExpression expression(QStringLiteral(R"(\"(.*?)\")"),
                                  QRegularExpression::DotMatchesEverythingOption);
    expression.optimize();
    return expression;
  }();
  std::vector<std::string> words;
  QRegularExpressionMatchIterator matches = kQuoted.globalMatch(QString::fromStdString(text));
  while (matches.hasNext()) {
    words.push_back(matches.next().captured(1).toStdString());
  }
  return words;
}

}  // namespace helpers::strings
