/*
 * Holds the state of the grid overlay and turns typed text into moves of the left map. A change of
 * grid visibility fans out through gridVisibleChanged to the labels and to the project, while the
 * project's state changes come back through onProjectStateChanged. Go-to texts are recognised
 * first, then wait in afterAnnotationEdit for a possible question, and only then reach
 * goToUsngCode or goToCoordinate. The render backend doubles as the sign that a grid exists:
 * without it there is no cell to frame and no cursor code.
 */
#include "presentation/VelmoraQuillon/controllers/UsngController.h"

#include <QGeoRectangle>

#include "Common/utils/Log.h"
#include "domain/common/helpers/CoordinatesHelpers/GeoConversions.h"
#include "domain/core/services/annotation/AnnotationBackend.h"
#include "domain/core/services/map/MapService.h"
#include "domain/core/services/picker/MapItemPicker.h"
#include "domain/usng/entities/UsngReferenceCode.h"
#include "domain/usng/services/UsngUtils.h"

namespace quillon::controllers {

using application::MapPosition;
using application::ProjectState;
using quarn::log::LogLevel;

namespace {

constexpr char kPrefix[] = "UsngController: ";
// A complete 1 m code: "18S UJ 23487 06483".
constexpr int kFullCodeLength = 18;
// At this grid precision the cursor code is shown whole, without markup.
constexpr int kFinestPrecision = 6;
// How much of the surroundings of a highlighted cell stays in view.
constexpr double kCellWidthFactor = 1.8;
// Both factors widen the view around the cell's centre: 1.8 leaves 0.4 of a cell width free on
// each side, 1.5 leaves a quarter of its height above and below.
constexpr double kCellHeightFactor = 1.5;

}  // namespace

UsngController::UsngController(QObject* parent) : UsngControllerInterface(parent) {
  // The labels follow each change of the grid, but setStringsVisible can still switch them on
  // their own until the next one.
  connect(this, &UsngController::gridVisibleChanged, this, &UsngController::setStringsVisible);
  connect(this, &UsngController::projectChanged, this, &UsngController::setUpProject);
}

UsngController::~UsngController() = default;

void UsngController::setProject(Project* project) {
  if (project == m_project) return;
  // Links run both ways, so both are cut while m_project still names the old project; otherwise
  // its state changes would go on driving this grid.
  if (m_project) {
    disconnect(m_project, nullptr, this, nullptr);
    disconnect(this, nullptr, m_project, nullptr);
  }
  m_project = project;
  emit projectChanged();
}

void UsngController::setMapService(MapService* mapService) {
  if (mapService == m_mapService) return;
  m_mapService = mapService;
  emit mapServiceChanged();
}

void UsngController::setUpProject() {
  if (!m_project) return;
  connect(m_project, &Project::projectStateChanged, this, &UsngController::onProjectStateChanged);
  connect(this, &UsngController::gridVisibleChanged, m_project,
          &Project::onUsngGridVisibleChanged);
}

void UsngController::setGridVisible(bool visible) {
  if (visible == m_gridVisible) return;
  if (visible) {
    // Returning here leaves the flag false and emits nothing, so the grid still counts as hidden.
    // Hiding has no such condition.
    if (!m_project || !m_mapService) {
      QUARN_LOG(LogLevel::WARNING) << kPrefix << "no map to show the grid on";
      return;
    }
    m_renderBackend.reset(new UsngRenderBackend(*m_mapService));
  } else {
    m_renderBackend.reset();
  }
  // Engine and flag are both in place before either signal goes out, so a listener that reads them
  // back sees the new state.
  m_gridVisible = visible;
  emit usngRenderBackendChanged();
  emit gridVisibleChanged(visible);
}

void UsngController::setStringsVisible(bool visible) {
  if (visible == m_stringsVisible) return;
  m_stringsVisible = visible;
  emit stringsVisibleChanged();
}

void UsngController::setColor(const QColor& color) {
  if (color == m_color) return;
  m_color = color;
  emit colorChanged();
}

void UsngController::setCursorUsngCode(const QString& code) {
  if (code == m_cursorUsngCode) return;
  m_cursorUsngCode = code;
  emit cursorUsngCodeChanged();
}

void UsngController::onProjectStateChanged(ProjectState oldState, ProjectState newState) {
  // The visibility is saved before it is cleared. A grid that is shown gives saved = true, is
  // hidden for the comparison, and gets a new engine on the way out; a hidden one gives false and
  // stays hidden.
  if (newState == ProjectState::COMPARE) {
    m_savedGridVisible = m_gridVisible;
    if (m_gridVisible) {
      m_renderBackend.reset();
      m_gridVisible = false;
      emit usngRenderBackendChanged();
      emit gridVisibleChanged(false);
    }
  }
  if (oldState == ProjectState::COMPARE) setGridVisible(m_savedGridVisible);
}

void UsngController::gotoUsngCodeOrGpsCoordinate(const QString& inputString) {
  // A text of exactly 64 characters still passes.
  if (inputString.size() > kMaxGotoInputLength) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "ignoring a go-to text of " << inputString.size()
                                 << " characters";
    return;
  }
  if (UsngUtils::isValidUsngString(inputString)) {
    // The engine has to exist before the jump, because goToUsngCode gives up without one.
    setGridVisible(true);
    const QString code = UsngUtils::parseUsngString(inputString);
    afterAnnotationEdit([this, code] { goToUsngCode(code); });
  }
  if (UsngUtils::isValidGPSString(inputString)) {
    const QGeoCoordinate coordinate = helpers::coordinates::gpsCoordToGeoCoord(
        UsngUtils::gpsStringToGpsCoord(inputString));
    afterAnnotationEdit([this, coordinate] { goToCoordinate(coordinate); });
  }
  if (UsngUtils::isValidDMSString(inputString)) {
    const QGeoCoordinate coordinate = helpers::coordinates::gpsCoordToGeoCoord(
        UsngUtils::dmsStringToGpsCoord(inputString));
    afterAnnotationEdit([this, coordinate] { goToCoordinate(coordinate); });
  }
}

void UsngController::afterAnnotationEdit(std::function<void()> go) {
  // Without a project or an annotation backend nothing can be under edit, so the move runs at
  // once.
  AnnotationBackend* annotations = m_project ? m_project->annotationBackend() : nullptr;
  if (annotations == nullptr || !annotations->editingAnnotation()) {
    go();
    return;
  }
  // The answer may come after this controller is gone.
  QPointer<UsngController> self(this);
  annotations->askForCancel([self, go = std::move(go)](notification::Option answer) {
    // The stored function uses a plain pointer to the controller, so self has to be tested before
    // it is called.
    if (self && answer == notification::YES) go();
  });
}

void UsngController::leaveToDefaultState() {
  // Needs a project; both callers check for one first.
  if (m_project->projectState() != ProjectState::DEFAULT) m_project->goToNextProjectState();
}

void UsngController::goToUsngCode(const QString& code) {
  if (!m_project || !m_renderBackend) return;
  leaveToDefaultState();
  QGeoRectangle bounds = m_renderBackend->highlightCell(code.toUtf8().toStdString());
  if (!bounds.isValid()) {
    QUARN_LOG(LogLevel::WARNING) << kPrefix << "no cell for " << code.toStdString();
    return;
  }
  // Resizing keeps the centre: a cell 0.010 degrees wide becomes 0.018, with 0.004 to spare on
  // either side.
  bounds.setWidth(bounds.width() * kCellWidthFactor);
  bounds.setHeight(bounds.height() * kCellHeightFactor);
  if (m_mapService) m_mapService->moveMapToBounds(MapPosition::LEFT, bounds, false);
}

void UsngController::goToCoordinate(const QGeoCoordinate& coordinate) {
  // Checked here and not only by the caller, since the answer to the question may come after the
  // project has gone.
  if (!m_project || !coordinate.isValid()) return;
  leaveToDefaultState();
  if (m_mapService) m_mapService->moveMapToCoordinate(MapPosition::LEFT, coordinate);
  // Raises the picker's own signal, so its listeners see a left click at the coordinate on the
  // left map. This does not depend on the map service.
  if (MapItemPicker* picker = m_project->mapItemPicker())
    emit picker->clickMap(MapPosition::LEFT, Qt::LeftButton, coordinate);
}

void UsngController::setUsngCodeFromCursorPos(const QGeoCoordinate& cursorPos) {
  if (!m_renderBackend) {
    setCursorUsngCode(QString());
    return;
  }
  const int precision = m_renderBackend->gridPrecision();
  const QString text = UsngUtils::geoCoordToUsngString(cursorPos);
  if (text.size() != kFullCodeLength) {
    setCursorUsngCode(QString());
  } else if (precision == kFinestPrecision) {
    setCursorUsngCode(text);
  } else {
    // On a coarser grid the code is split up and marked with HTML colour tags, so the stored
    // string is rich text and longer than the plain code.
    usng::UsngReferenceCode code = usng::UsngReferenceCode::fromText(text);
    UsngUtils::addFontColorHtmlTag(code, precision);
    setCursorUsngCode(code.toString());
  }
}

}  // namespace quillon::controllers
