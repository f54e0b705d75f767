#pragma once

// Reading reply bodies of the cloud service, and writing server texts to
// the log without the secrets they may echo.

#include <QByteArray>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <utility>

namespace cloud::helpers::request {

// The body's JSON array or object (null for anything else) and the parse
// error code; an empty body is a null value without error. A parse error
// gets one ERROR line, starting with `prefix`.
std::pair<QJsonValue, QJsonParseError::ParseError> extractJson(const char* prefix,
                                                               const QByteArray& data);

// 400: the status with which the services refuse a request's content.
int getBadRequestCode();

// At most the first 512 characters of `text`, with the values of fields
// whose names hold "token", "password" or "secret" (JSON members and form
// fields) replaced by "***".
QString maskedForLog(const QByteArray& text);

}  // namespace cloud::helpers::request
