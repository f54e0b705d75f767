#pragma once

// What the grid's map overlay and tool panel ask of the grid tools: the grid
// engine while the grid is shown (null otherwise), whether the grid and its
// labels show, their colour, the grid code under the cursor, and the two
// requests the pages make. Main thread only.

#include <QColor>
#include <QGeoCoordinate>
#include <QObject>
#include <QString>

#include "domain/usng/services/UsngRenderBackend.h"

class UsngControllerInterface : public QObject {
  Q_OBJECT
  Q_PROPERTY(
      UsngRenderBackend* usngRenderBackend READ usngRenderBackend NOTIFY usngRenderBackendChanged)
  Q_PROPERTY(bool gridVisible READ gridVisible WRITE setGridVisible NOTIFY gridVisibleChanged)
  Q_PROPERTY(
      bool stringsVisible READ stringsVisible WRITE setStringsVisible NOTIFY stringsVisibleChanged)
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(QString cursorUsngCode READ cursorUsngCode WRITE setCursorUsngCode NOTIFY
                 cursorUsngCodeChanged)

 public:
  using QObject::QObject;

  virtual UsngRenderBackend* usngRenderBackend() const = 0;
  virtual bool gridVisible() const = 0;
  virtual void setGridVisible(bool visible) = 0;
  virtual bool stringsVisible() const = 0;
  virtual void setStringsVisible(bool visible) = 0;
  virtual const QColor& color() const = 0;
  virtual void setColor(const QColor& color) = 0;
  virtual const QString& cursorUsngCode() const = 0;
  virtual void setCursorUsngCode(const QString& code) = 0;

  // From the go-to field of the tool panel.
  Q_INVOKABLE virtual void gotoUsngCodeOrGpsCoordinate(const QString& inputString) = 0;
  // From the overlay, as the cursor moves over the map.
  Q_INVOKABLE virtual void setUsngCodeFromCursorPos(const QGeoCoordinate& cursorPos) = 0;

 signals:
  void usngRenderBackendChanged();
  void gridVisibleChanged(bool visible);
  void stringsVisibleChanged();
  void colorChanged();
  void cursorUsngCodeChanged();
};
