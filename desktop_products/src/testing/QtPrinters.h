/*
 * Each overload streams a failed assertion's operand into its message, and stands in the global
 * namespace because argument-dependent lookup searches there for Qt's own types.
 */
#pragma once

// GoogleTest prints these Qt values as text instead of bytes.

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
  *os << '"' << bytes.toStdString() << '"';
}

// Texts a and b print as ("a", "b"). An empty list prints as (""), the same as a list of one empty
// string.
inline void PrintTo(const QStringList& texts, std::ostream* os) {
  *os << '(' << texts.join("\", \"").prepend('"').append('"').toStdString() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* os) {
  *os << size.width() << " x " << size.height();
}

inline void PrintTo(const QUuid& id, std::ostream* os) { *os << id.toString().toStdString(); }

inline void PrintTo(const QJsonObject& object, std::ostream* os) {
  *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}
