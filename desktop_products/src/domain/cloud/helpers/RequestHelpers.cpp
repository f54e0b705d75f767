#include "domain/cloud/helpers/RequestHelpers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "Common/utils/Log.h"

namespace cloud::helpers::request {

std::pair<QJsonValue, QJsonParseError::ParseError> extractJson(const char* prefix,
                                                               const QByteArray& data) {
  if (data.isEmpty()) return {QJsonValue(), QJsonParseError::NoError};
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(data, &error);
  QJsonValue value;
  if (document.isArray()) {
    value = document.array();
  } else if (document.isObject()) {
    value = document.object();
  }
  if (error.error != QJsonParseError::NoError) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << prefix
        << " Unable to parse JSON from repl, parse error is: " << error.errorString().toStdString();
  }
  return {value, error.error};
}

int getBadRequestCode() { return 400; }

QString maskedForLog(const QByteArray& text) {
  constexpr int kMaxCharacters = 512;
  // The secret's value: a JSON string, or a form or JSON value up to its
  // delimiter. Masked before cutting, so a cut cannot expose half a name.
  static const QRegularExpression secret(
      QStringLiteral(R"((["']?[\w-]*(?:token|password|secret)[\w-]*["']?\s*[:=]\s*))"
                     R"(("(?:[^"\\]|\\.)*"?|[^&\s,;}\]]*))"),
      QRegularExpression::CaseInsensitiveOption);
  QString masked = QString::fromUtf8(text);
  masked.replace(secret, QStringLiteral("\\1***"));
  return masked.left(kMaxCharacters);
}

}  // namespace cloud::helpers::request
