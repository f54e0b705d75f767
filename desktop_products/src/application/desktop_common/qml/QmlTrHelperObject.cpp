/*
 * Hands the text functions of TrHelpers.h to QML: installGlobalFunctions wraps this object and
 * copies its methods onto the engine's global object, so a bare call in QML ends in a member here.
 */
#include "application/desktop_common/qml/QmlTrHelperObject.h"

#include <QJSEngine>
#include <QJSValue>
#include <QQmlEngine>

#include "application/desktop_common/helpers/TrHelpers.h"

QmlTrHelperObject::QmlTrHelperObject(QObject* parent) : QObject(parent) {}

void QmlTrHelperObject::installGlobalFunctions(QJSEngine& engine) {
  // Without this a parentless object would pass to the engine's ownership.
  QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
  const QJSValue wrapper = engine.newQObject(this);
  for (const char* name : {"noTr", "spaceNoTr", "spaceTr", "commaWithSpaceTr"}) {
    engine.globalObject().setProperty(QLatin1String(name), wrapper.property(QLatin1String(name)));
  }
}

QString QmlTrHelperObject::noTr(const QString& text) const { return text; }

// The leading :: reaches the free function; without it the member would call itself endlessly.
QString QmlTrHelperObject::spaceTr() const { return ::spaceTr(); }

QString QmlTrHelperObject::spaceNoTr() const { return ::spaceNoTr(); }

QString QmlTrHelperObject::commaWithSpaceTr() const { return ::commaWithSpaceTr(); }
