#pragma once

// The US National Grid tools of the project view: shows and hides the grid
// overlay and its labels, holds their colour, writes the grid code under the
// cursor and moves the left map to a typed grid code, decimal coordinate or
// degrees-minutes-seconds coordinate. The grid engine exists only while the
// grid is shown; the comparison state hides the grid and restores it after.
// Main thread.

#include <QColor>
#include <QGeoCoordinate>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/entities/Project.h"
#include "domain/core/services/map/MapService.h"
#include "domain/usng/services/UsngControllerInterface.h"
#include "domain/usng/services/UsngRenderBackend.h"

namespace quillon::controllers {

class UsngController : public UsngControllerInterface {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(
      MapService* mapService READ mapService WRITE setMapService NOTIFY mapServiceChanged REQUIRED)

 public:
  // Longer go-to texts are no grid code or coordinate of any kind and are
  // refused before they are parsed.
  static constexpr int kMaxGotoInputLength = 64;

  explicit UsngController(QObject* parent = nullptr);
  ~UsngController() override;

  Project* project() const { return m_project; }
  void setProject(Project* project);
  // The application's map service, which the grid draws on and moves; a
  // grid already shown keeps the one it was made with.
  MapService* mapService() const { return m_mapService; }
  void setMapService(MapService* mapService);
  UsngRenderBackend* usngRenderBackend() const override { return m_renderBackend.get(); }
  bool gridVisible() const override { return m_gridVisible; }
  // Showing the grid needs a project and a map service; without either the
  // grid stays hidden.
  void setGridVisible(bool visible) override;
  bool stringsVisible() const override { return m_stringsVisible; }
  void setStringsVisible(bool visible) override;
  const QColor& color() const override { return m_color; }
  void setColor(const QColor& color) override;
  const QString& cursorUsngCode() const override { return m_cursorUsngCode; }
  void setCursorUsngCode(const QString& code) override;

  // A grid code shows the grid and frames its cell; a coordinate centres
  // the map and clicks there. While an annotation is edited the user is
  // asked first and only YES moves the map. Other texts do nothing.
  void gotoUsngCodeOrGpsCoordinate(const QString& inputString) override;
  // The 1 m code of the position with the digits finer than the grid's
  // precision greyed; empty off the grid and while the grid is hidden.
  void setUsngCodeFromCursorPos(const QGeoCoordinate& cursorPos) override;

 public slots:
  void onProjectStateChanged(application::ProjectState oldState,
                             application::ProjectState newState);

 signals:
  void projectChanged();
  void mapServiceChanged();

 private:
  struct LaterDeleter {
    void operator()(QObject* object) const { object->deleteLater(); }
  };

  void setUpProject();
  void dropRenderBackend();
  // Runs `go` at once, or after a YES while an annotation is edited.
  void afterAnnotationEdit(std::function<void()> go);
  void leaveToDefaultState();
  void goToUsngCode(const QString& code);
  void goToCoordinate(const QGeoCoordinate& coordinate);

  QPointer<Project> m_project;
  QPointer<MapService> m_mapService;
  // Deleted later: the overlay's items may still paint with it.
  std::unique_ptr<UsngRenderBackend, LaterDeleter> m_renderBackend;
  bool m_gridVisible = false;
  bool m_stringsVisible = false;
  bool m_savedGridVisible = false;
  QColor m_color;
  QString m_cursorUsngCode;
};

}  // namespace quillon::controllers
