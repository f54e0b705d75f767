#pragma once

// The Brighton beach survey as the project of a report, for the tests and the
// benchmark of the PDF reports: its preview orthomosaic placed on the survey's
// bounds (UTM 15N), a surface model on the same bounds, markers, paths and
// fields on the orthomosaic with the survey's photos attached, and a zone
// layer over the survey. Every file is made in the project's Data folder,
// never beside the samples (see QUARN_SKIP_WITHOUT_SHARED_DATA).

#include <QColor>
#include <QGeoRectangle>
#include <QString>
#include <QVector>

class AnnotationItem;
class ImageLayerItem;
class Project;
class ZonationLayerItem;

namespace pdfTesting {

struct BrightonOptions {
  int markers = 4;
  int paths = 2;
  int fields = 2;
  // The first `annotationsWithPhotos` markers, then paths, then fields, get
  // `photosEach` photos each, the survey's 18 taken in turn.
  int annotationsWithPhotos = 3;
  int photosEach = 2;
};

struct BrightonSurvey {
  ImageLayerItem* orthomosaic = nullptr;
  ImageLayerItem* surfaceModel = nullptr;
  ZonationLayerItem* zones = nullptr;
  QVector<AnnotationItem*> markers;
  QVector<AnnotationItem*> paths;
  QVector<AnnotationItem*> fields;
  int photosAttached = 0;
};

// Colours of the annotation palette: markers red, paths blue, fields yellow.
inline const QColor kMarkerColor{"#ff5252"};
inline const QColor kPathColor{"#40c4ff"};
inline const QColor kFieldColor{"#ffe600"};

// The survey's bounds in UTM 15N metres, from the header of its point cloud.
struct UtmBounds {
  double minX, minY, maxX, maxY;
};
// The bounds stored in the header of the LAS or LAZ file at `path`; all
// zero when it cannot be read.
UtmBounds lasBounds(const QString& path);

// Adds the survey's layers, annotations and photos to `project`, in that
// order: orthomosaic, surface model, zones. A layer that cannot be made is
// left null, after a test failure naming why.
BrightonSurvey addBrightonSurvey(Project& project, const BrightonOptions& options = {});

}  // namespace pdfTesting
