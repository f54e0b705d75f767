#pragma once

// The zonation mode of an open project: the user picks a single-band raster
// layer, a quality level and a number of zones; the backend makes sure the
// raster has its overviews, computes the zones on the global thread pool and
// keeps the resulting zone layer as a preview until it is taken into the
// project or discarded (which deletes its rendering).
//
// Main thread. One computation at a time: a new one first stops the running
// one and waits for it, so no preview or rendering is orphaned; so does the
// destructor. The input layer's file name and id are taken when a
// computation is asked for. The configuration must outlive the backend.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <memory>
#include <vector>

#include "Common/utils/Config.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/job/BackgroundJob.h"
#include "domain/zonation/entities/ZonationLayerItem.h"
#include "domain/zonation/entities/ZoneData.h"
#include "domain/zonation/services/ZonationRendererHelpers.h"

class ImageLayerItem;
class ImageManager;
class LayersListModel;
class NotificationService;
class ProgressService;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace zonationBackendInternal {

struct Result {
  // Measured and ordered (ZoneData::zoneDataFromGeometry) once, for the
  // rendering and the layer item both.
  std::vector<ZoneData> zones;
  ZonationRendererHelpers::ImageRenderData imageRenderData;
  application::Result result = application::Result::FAILED;
};

// Deletes the rendering of a zone file and the side files of both from
// `dataFolder`.
void deleteZonationFiles(const QString& dataFolder, const QString& zoneFileName);

}  // namespace zonationBackendInternal

class ZonationBackend : public QObject {
  Q_OBJECT
  Q_PROPERTY(ZonationLayerItem* generatedZonationLayerItem READ generatedZonationLayerItem NOTIFY
                 generatedZonationLayerItemChanged)
  Q_PROPERTY(QStringList availableLayerNames READ availableLayerNames CONSTANT)
  Q_PROPERTY(QStringList availableClasses READ availableClasses CONSTANT)
  Q_PROPERTY(QStringList detailOptions READ detailOptions CONSTANT)
  Q_PROPERTY(int selectedLayerIndex READ selectedLayerIndex WRITE setSelectedLayerIndex NOTIFY
                 selectedLayerIndexChanged)
  Q_PROPERTY(int selectedDetailIndex READ selectedDetailIndex WRITE setSelectedDetailIndex NOTIFY
                 selectedDetailIndexChanged)
  Q_PROPERTY(int selectedClassIndex READ selectedClassIndex WRITE setSelectedClassIndex NOTIFY
                 selectedClassIndexChanged)

 public:
  // Offers the single-band image layers of `layers` whose data file exists,
  // in model order, `selectedLayer` preselected when it is one of them. A
  // computation shows on `bar`; short disk space is asked on `notices`, and
  // the zonation is recorded on `usageEvents`. The
  // rasters are read and written in the Data folder of `folders`.
  ZonationBackend(const quarn::config::Config& config,
                  const std::shared_ptr<ImageManager>& imageManager, ProgressService& bar,
                  NotificationService& notices,
                  application::mixpanel::MixpanelRecorder& usageEvents, LayersListModel* layers,
                  const QObject* selectedLayer, const application::paths::Folders& folders,
                  QObject* parent);
  ~ZonationBackend() override;

  ZonationLayerItem* generatedZonationLayerItem() const { return m_generated.get(); }
  QStringList availableLayerNames() const { return m_availableLayerNames; }
  QStringList availableClasses() const;
  QStringList detailOptions() const { return m_detailOptions; }
  int selectedLayerIndex() const { return m_selectedLayerIndex; }
  int selectedDetailIndex() const { return m_selectedDetailIndex; }
  int selectedClassIndex() const { return m_selectedClassIndex; }
  void setSelectedLayerIndex(int index);
  void setSelectedDetailIndex(int index);
  void setSelectedClassIndex(int index);

  // Null, empty or 0 for an index outside its list.
  ImageLayerItem* getSelectedLayer() const;
  QString getSelectedDetail() const;
  int getSelectedClassNumber() const;

  // The new zone layer's name differs from every name in the set.
  void computeZoneMap(const QSet<QString>& existingLayerNames);
  bool isComputing() const;

  Q_INVOKABLE void resetGeneratedZonationLayerItem();
  void setGeneratedZonationLayerItem(std::unique_ptr<ZonationLayerItem> item);
  // Hands the preview over with its files and registered raster; no signal.
  std::unique_ptr<ZonationLayerItem> takeGeneratedZonationLayerItem();

  void generateCalculatedMixpanelEvent() const;

 signals:
  void generatedZonationLayerItemChanged();
  void selectedLayerIndexChanged();
  void selectedDetailIndexChanged();
  void selectedClassIndexChanged();
  void computingZonationFinished(application::Result result);

 private:
  struct Input {
    QUuid layerId;
    QString fileName;
    edition::Capabilities capabilities;  // the source layer's, for the zone layer
  };
  void startComputation(const Input& input, const QSet<QString>& existingLayerNames,
                        unsigned generation);
  void stopRunningComputation();

  const application::paths::Folders m_folders;
  std::unique_ptr<ZonationLayerItem> m_generated;
  std::shared_ptr<ImageManager> m_imageManager;
  const quarn::config::Config& m_config;
  ProgressService& m_bar;          // outlives the backend
  NotificationService& m_notices;  // outlives the backend
  application::mixpanel::MixpanelRecorder& m_usageEvents;
  QVector<int> m_classNumbers{2, 3, 4, 5, 6, 7};
  QStringList m_detailOptions;
  QStringList m_availableLayerNames;
  QList<QObject*> m_availableLayers;
  int m_selectedLayerIndex = -1;
  int m_selectedDetailIndex = 0;
  int m_selectedClassIndex = 0;
  jobs::JobHandle m_computation;
  // Counts the computations asked for; an answer of an earlier one is stale.
  unsigned m_generation = 0;
};
