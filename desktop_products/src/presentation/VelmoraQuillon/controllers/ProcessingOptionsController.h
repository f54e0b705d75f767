#pragma once

// What the "Processing options" dialog binds to: edited copies of the size
// limits, GPU use and blending of the current scan's processing settings,
// loaded when a scan backend is set and written back only when the user
// applies the dialog. Whether the options were saved reaches the scan backend
// through processingOptionsSaved. Main thread only.

#include <QMetaObject>
#include <QObject>
#include <QPointer>

class ProcessingSettings;
class ScanImagesBackend;

namespace quillon::controllers {

class ProcessingOptionsController : public QObject {
  Q_OBJECT
  Q_PROPERTY(ScanImagesBackend* scanImagesBackend READ scanImagesBackend WRITE setScanImagesBackend
                 NOTIFY scanImagesBackendChanged REQUIRED)
  Q_PROPERTY(double orthoMinGsd READ orthoMinGsd WRITE setOrthoMinGsd NOTIFY orthoMinGsdChanged)
  Q_PROPERTY(double orthoMaxSizeMPixels READ orthoMaxSizeMPixels WRITE setOrthoMaxSizeMPixels NOTIFY
                 orthoMaxSizeMPixelsChanged)
  Q_PROPERTY(bool enableOrthoMinGsd READ enableOrthoMinGsd WRITE setEnableOrthoMinGsd NOTIFY
                 enableOrthoMinGsdChanged)
  Q_PROPERTY(bool enableOrthoMaxSizeMPixels READ enableOrthoMaxSizeMPixels WRITE
                 setEnableOrthoMaxSizeMPixels NOTIFY enableOrthoMaxSizeMPixelsChanged)
  Q_PROPERTY(bool enableGPU READ enableGPU WRITE setEnableGPU NOTIFY enableGPUChanged)
  Q_PROPERTY(bool enableFullBlending READ enableFullBlending WRITE setEnableFullBlending NOTIFY
                 enableFullBlendingChanged)
  Q_PROPERTY(bool enableGPUSwitch READ enableGPUSwitch WRITE setEnableGPUSwitch NOTIFY
                 enableGPUSwitchChanged)

 public:
  // The dialog's ranges: a minimum GSD from 0 to 5 m, a size of at least 1 MP.
  static constexpr double kMaxOrthoMinGsdMetres = 5.0;
  static constexpr double kMinOrthoMaxSizeMPixels = 1.0;

  explicit ProcessingOptionsController(QObject* parent = nullptr);

  // Null once the scan is gone.
  ScanImagesBackend* scanImagesBackend() const;
  void setScanImagesBackend(ScanImagesBackend* backend);

  double orthoMinGsd() const { return m_orthoMinGsd; }  // metres
  double orthoMaxSizeMPixels() const { return m_orthoMaxSizeMPixels; }
  bool enableOrthoMinGsd() const { return m_enableOrthoMinGsd; }
  bool enableOrthoMaxSizeMPixels() const { return m_enableOrthoMaxSizeMPixels; }
  bool enableGPU() const { return m_enableGPU; }
  bool enableFullBlending() const { return m_enableFullBlending; }
  bool enableGPUSwitch() const { return m_enableGPUSwitch; }

  // The two limits are clamped to the dialog's ranges; NaN is ignored.
  void setOrthoMinGsd(double metres);
  void setOrthoMaxSizeMPixels(double megapixels);
  void setEnableOrthoMinGsd(bool value);
  void setEnableOrthoMaxSizeMPixels(bool value);
  void setEnableGPU(bool value);
  void setEnableFullBlending(bool value);
  void setEnableGPUSwitch(bool value);

  // False only reports the options as not saved; true writes the six values
  // into the scan's settings (nothing without settings) and reports them saved.
  Q_INVOKABLE void saveProcessingOptions(bool saveOptions = true);

 signals:
  void scanImagesBackendChanged();
  void orthoMinGsdChanged();
  void orthoMaxSizeMPixelsChanged();
  void enableOrthoMinGsdChanged();
  void enableOrthoMaxSizeMPixelsChanged();
  void enableGPUChanged();
  void enableFullBlendingChanged();
  void enableGPUSwitchChanged();
  void processingOptionsSaved(bool saveOptions);

 private:
  void onScanImagesBackendChanged();
  ProcessingSettings* settings() const;

  QPointer<ScanImagesBackend> m_scanImagesBackend;
  QMetaObject::Connection m_savedConnection;
  double m_orthoMinGsd = 0.0;
  double m_orthoMaxSizeMPixels = 50.0;
  bool m_enableOrthoMinGsd = false;
  bool m_enableOrthoMaxSizeMPixels = false;
  bool m_enableGPU = false;
  bool m_enableFullBlending = false;
  bool m_enableGPUSwitch = false;
};

}  // namespace quillon::controllers
