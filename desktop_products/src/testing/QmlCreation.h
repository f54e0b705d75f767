#pragma once

// Making objects from QML text in a test's engine, to see what a registration
// lets QML create and what it refuses with which reason.

#include <QObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace desktop::testing {

// The object `qml` (a whole QML document) makes, or null; `errors` then gets
// the descriptions of the engine's errors joined by "; ".
inline std::unique_ptr<QObject> createFromQml(QQmlEngine& engine, const QString& qml,
                                              QString* errors = nullptr) {
  QQmlComponent component(&engine);
  component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/test.qml")));
  // A refused document is not created: creating it would warn.
  std::unique_ptr<QObject> object(component.isReady() ? component.create() : nullptr);
  if (object == nullptr && errors != nullptr) {
    QStringList descriptions;
    for (const QQmlError& error : component.errors()) descriptions << error.description();
    *errors = descriptions.join(QStringLiteral("; "));
  }
  return object;
}

// "created" when `qml` makes an object (destroyed at once), else its errors.
inline QString createdOrErrors(QQmlEngine& engine, const QString& qml) {
  QString errors;
  return createFromQml(engine, qml, &errors) ? QStringLiteral("created") : errors;
}

}  // namespace desktop::testing
