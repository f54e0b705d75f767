/*
 * Keeps editable copies of a scan's processing options between loading and applying. Setting a
 * backend emits a change signal that the controller itself listens to; the handler moves the save
 * notification to the new backend and fills the copies through the public setters. Edits then
 * change the copies alone, and saveProcessingOptions writes them back before it announces the
 * save.
 */
#include "presentation/VelmoraQuillon/controllers/ProcessingOptionsController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "domain/import/ProcessingSettings.h"
#include "domain/import/ScanImagesBackend.h"

namespace quillon::controllers {

namespace {

// Stores `value` in `field` when it differs by more than the smallest normal
// double; true when it did.
bool storeChanged(double& field, double value) {
  // The threshold is about 2.2e-308, so a step from 0.05 to 0.051 counts as a change. NaN fails
  // this comparison and would be stored, which is why the callers turn it away first.
  if (std::abs(field - value) <= std::numeric_limits<double>::min()) return false;
  field = value;
  return true;
}

}  // namespace

// Connected before anyone outside can connect, so with direct connections other listeners of the
// signal find the values already loaded.
ProcessingOptionsController::ProcessingOptionsController(QObject* parent) : QObject(parent) {
  connect(this, &ProcessingOptionsController::scanImagesBackendChanged, this,
          &ProcessingOptionsController::onScanImagesBackendChanged);
}

ScanImagesBackend* ProcessingOptionsController::scanImagesBackend() const {
  return m_scanImagesBackend;
}

void ProcessingOptionsController::setScanImagesBackend(ScanImagesBackend* backend) {
  if (m_scanImagesBackend == backend) return;
  m_scanImagesBackend = backend;
  emit scanImagesBackendChanged();
}

void ProcessingOptionsController::onScanImagesBackendChanged() {
  // The answer goes to the current scan only.
  disconnect(m_savedConnection);
  // Without a backend the copies and the GPU switch keep their last values.
  if (!m_scanImagesBackend) return;
  m_savedConnection = connect(this, &ProcessingOptionsController::processingOptionsSaved,
                              m_scanImagesBackend, &ScanImagesBackend::processingOptionsSaved);
  // Going through the setters clamps and announces each loaded value: a stored minimum GSD of 7 m
  // appears as 5 m, and applying the dialog writes 5 back.
  if (const ProcessingSettings* loaded = settings()) {
    setEnableOrthoMinGsd(loaded->enableOrthoMinGsd());
    setOrthoMinGsd(loaded->orthoMinGsd());
    setEnableOrthoMaxSizeMPixels(loaded->enableOrthoMaxSizeMPixels());
    setOrthoMaxSizeMPixels(loaded->orthoMaxSizeMPixels());
    setEnableGPU(loaded->enableGPU());
    setEnableFullBlending(loaded->enableFullBlending());
  }
  // Set apart from enableGPU, which may stay true while GPU processing is unavailable.
  setEnableGPUSwitch(m_scanImagesBackend->gpuProcessingAvailable());
}

// Looked up on each call rather than kept, so it follows the current backend; callers must expect
// null.
ProcessingSettings* ProcessingOptionsController::settings() const {
  return m_scanImagesBackend ? m_scanImagesBackend->processingSettings() : nullptr;
}

void ProcessingOptionsController::setOrthoMinGsd(double metres) {
  // std::clamp would pass NaN through. With numbers, 7.5 becomes 5 and -1 becomes 0; a second 7.5
  // then changes nothing and sends no signal.
  if (std::isnan(metres)) return;
  if (storeChanged(m_orthoMinGsd, std::clamp(metres, 0.0, kMaxOrthoMinGsdMetres))) {
    emit orthoMinGsdChanged();
  }
}

void ProcessingOptionsController::setOrthoMaxSizeMPixels(double megapixels) {
  if (std::isnan(megapixels)) return;
  // Only a lower bound applies: 0.2 becomes 1, while 500 stays 500.
  if (storeChanged(m_orthoMaxSizeMPixels, std::max(megapixels, kMinOrthoMaxSizeMPixels))) {
    emit orthoMaxSizeMPixelsChanged();
  }
}

void ProcessingOptionsController::setEnableOrthoMinGsd(bool value) {
  if (m_enableOrthoMinGsd == value) return;
  m_enableOrthoMinGsd = value;
  emit enableOrthoMinGsdChanged();
}

void ProcessingOptionsController::setEnableOrthoMaxSizeMPixels(bool value) {
  if (m_enableOrthoMaxSizeMPixels == value) return;
  m_enableOrthoMaxSizeMPixels = value;
  emit enableOrthoMaxSizeMPixelsChanged();
}

void ProcessingOptionsController::setEnableGPU(bool value) {
  if (m_enableGPU == value) return;
  m_enableGPU = value;
  emit enableGPUChanged();
}

void ProcessingOptionsController::setEnableFullBlending(bool value) {
  if (m_enableFullBlending == value) return;
  m_enableFullBlending = value;
  emit enableFullBlendingChanged();
}

void ProcessingOptionsController::setEnableGPUSwitch(bool value) {
  if (m_enableGPUSwitch == value) return;
  m_enableGPUSwitch = value;
  emit enableGPUSwitchChanged();
}

void ProcessingOptionsController::saveProcessingOptions(bool saveOptions) {
  if (!saveOptions) {
    emit processingOptionsSaved(false);
    return;
  }
  ProcessingSettings* target = settings();
  // Without settings neither answer is sent.
  if (!target) return;
  target->setEnableOrthoMinGsd(m_enableOrthoMinGsd);
  target->setOrthoMinGsd(m_orthoMinGsd);
  target->setEnableOrthoMaxSizeMPixels(m_enableOrthoMaxSizeMPixels);
  target->setOrthoMaxSizeMPixels(m_orthoMaxSizeMPixels);
  target->setEnableGPU(m_enableGPU);
  target->setEnableFullBlending(m_enableFullBlending);
  // Sent after the last write, so a backend that reacts at once reads the complete set.
  emit processingOptionsSaved(true);
}

}  // namespace quillon::controllers
