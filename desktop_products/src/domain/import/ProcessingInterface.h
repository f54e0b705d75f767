#pragma once

// What the import pages ask of the open project's processing: the current
// image scan, the run going on (null when there is none) and the start of a
// run once the user confirms the scan. Main thread only.

#include <QObject>

#include "domain/import/ProcessImagesBackend.h"

class ScanImagesBackend;

class ProcessingInterface : public QObject {
  Q_OBJECT
  Q_PROPERTY(
      ScanImagesBackend* scanImagesBackend READ scanImagesBackend NOTIFY scanImagesBackendChanged)
  Q_PROPERTY(ProcessImagesBackend* processImagesBackend READ processImagesBackend NOTIFY
                 processImagesBackendChanged)

 public:
  using QObject::QObject;

  virtual ScanImagesBackend* scanImagesBackend() const = 0;
  virtual ProcessImagesBackend* processImagesBackend() const = 0;

  Q_INVOKABLE virtual void startProcessing(bool isPhotoStreaming) = 0;

 signals:
  void scanImagesBackendChanged();
  void processImagesBackendChanged();
};
