#pragma once

// The grid tools as the overlay and the tool panel see them, without a
// project: the switches, colour and cursor code are plain values, the grid is
// the one the test shows, and the pages' requests are recorded.

#include <QColor>
#include <QGeoCoordinate>
#include <QString>

#include "domain/usng/services/UsngControllerInterface.h"

namespace usng::testing {

class RecordingUsngController : public UsngControllerInterface {
 public:
  UsngRenderBackend* usngRenderBackend() const override { return m_grid; }
  void showGrid(UsngRenderBackend* grid) {
    m_grid = grid;
    emit usngRenderBackendChanged();
  }
  bool gridVisible() const override { return m_gridVisible; }
  void setGridVisible(bool visible) override {
    m_gridVisible = visible;
    emit gridVisibleChanged(visible);
  }
  bool stringsVisible() const override { return m_stringsVisible; }
  void setStringsVisible(bool visible) override {
    m_stringsVisible = visible;
    emit stringsVisibleChanged();
  }
  const QColor& color() const override { return m_color; }
  void setColor(const QColor& color) override {
    m_color = color;
    emit colorChanged();
  }
  const QString& cursorUsngCode() const override { return m_cursorUsngCode; }
  void setCursorUsngCode(const QString& code) override {
    m_cursorUsngCode = code;
    emit cursorUsngCodeChanged();
  }
  void gotoUsngCodeOrGpsCoordinate(const QString& inputString) override {
    lastGoto = inputString;
    ++gotoCount;
  }
  void setUsngCodeFromCursorPos(const QGeoCoordinate& cursorPos) override {
    lastCursor = QGeoCoordinate(cursorPos.latitude(), cursorPos.longitude());
    ++cursorReports;
  }

  QString lastGoto;
  int gotoCount = 0;
  QGeoCoordinate lastCursor;
  int cursorReports = 0;

 private:
  UsngRenderBackend* m_grid = nullptr;
  bool m_gridVisible = false;
  bool m_stringsVisible = false;
  QColor m_color;
  QString m_cursorUsngCode;
};

}  // namespace usng::testing
