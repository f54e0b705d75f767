#pragma once

// The QML face of the language-dependent text pieces (TrHelpers.h). The
// application object owns one; once its QML engine exists the four
// invokables become global functions of the engine, so that QML code writes
// noTr("…") or spaceTr() without a qualifier.

#include <QObject>
#include <QString>

class QJSEngine;

class QmlTrHelperObject : public QObject {
  Q_OBJECT

 public:
  explicit QmlTrHelperObject(QObject* parent = nullptr);

  // Sets "noTr", "spaceNoTr", "spaceTr" and "commaWithSpaceTr" on the
  // engine's global object, calling this object, which stays owned by C++
  // and must outlive the engine.
  void installGlobalFunctions(QJSEngine& engine);

  // Marks a text that is never translated; returns it unchanged.
  Q_INVOKABLE QString noTr(const QString& text) const;
  Q_INVOKABLE QString spaceTr() const;
  Q_INVOKABLE QString spaceNoTr() const;
  Q_INVOKABLE QString commaWithSpaceTr() const;
};
