#pragma once

// What the "Import files" page of the left sidebar binds to: it hands drone
// images or a folder of them to the project's processing service for a scan,
// or imports an orthomosaic GeoTIFF as a layer of the project through an
// importer of that service, and gives the file dialog its name filters for
// each mode. Main thread only.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/import/ImportGeoTiffBackend.h"

class NotificationService;
class Project;
class ProcessingService;

namespace quillon::controllers {

class ImportImagesController : public QObject {
  Q_OBJECT
  Q_PROPERTY(Project* project READ project WRITE setProject NOTIFY projectChanged REQUIRED)
  Q_PROPERTY(ProcessingService* processingService READ processingService WRITE setProcessingService
                 NOTIFY processingServiceChanged REQUIRED)
  Q_PROPERTY(NotificationService* notificationService READ notificationService WRITE
                 setNotificationService NOTIFY notificationServiceChanged REQUIRED)

 public:
  explicit ImportImagesController(QObject* parent = nullptr);
  ~ImportImagesController() override;

  // Each null once its object is gone.
  Project* project() const;
  void setProject(Project* project);
  ProcessingService* processingService() const;
  void setProcessingService(ProcessingService* service);
  // Where a file that is no map layer is reported; null: nowhere.
  NotificationService* notificationService() const { return m_notices; }
  void setNotificationService(NotificationService* notices);

  // Nothing for INVALID or no URLs; IMAGES and FOLDER start a scan, GEO_TIFF
  // imports the first URL when it is a TIFF of two or more bands (its type
  // read from the file), or of one float band (an elevation model).
  Q_INVOKABLE void import(application::ImportImagesMode mode, const QList<QUrl>& urls);
  // The image dialog offers the files a scan takes in this edition: JPEG
  // images, and TIFF ones too where the edition scans them.
  Q_INVOKABLE QStringList getNameFilters(application::ImportImagesMode mode) const;
  // The extensions the mode's button takes, as its caption lists them
  // (".jpg .jpeg"); empty for INVALID.
  Q_INVOKABLE QString getExtensionsCaption(application::ImportImagesMode mode) const;

  void importFilesOrFolder(const QList<QUrl>& urls);
  // Refused while an earlier import still runs: its task must not lose its
  // importer. INVALID reads the layer's type from the file. Nothing without
  // a project or a processing service.
  void importGeoTiff(const QUrl& url,
                     application::ImageLayerType type = application::ImageLayerType::INVALID);

 signals:
  void projectChanged();
  void processingServiceChanged();
  void notificationServiceChanged();

 private:
  void onGeoTiffImported(const ImportGeoTiffBackend::ImportGeoTiffResult& result);

  QPointer<Project> m_project;
  QPointer<ProcessingService> m_processingService;
  NotificationService* m_notices = nullptr;
  std::unique_ptr<ImportGeoTiffBackend> m_geoTiffImporter;
};

}  // namespace quillon::controllers
