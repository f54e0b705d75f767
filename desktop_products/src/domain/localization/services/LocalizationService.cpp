#include "domain/localization/services/LocalizationService.h"

#include <atomic>

namespace {

// Atomic: helpers on worker threads read them while the main thread may set them.
std::atomic<localization::Language> currentLanguage{localization::Language::NONE};
std::atomic<application::MeasurementSystem> currentMeasurementSystem{
    application::MeasurementSystem::METRIC};

}  // namespace

LocalizationService::LocalizationService(QObject* parent) : QObject(parent) {}

localization::Language LocalizationService::language() { return currentLanguage.load(); }

application::MeasurementSystem LocalizationService::measurementSystem() {
  return currentMeasurementSystem.load();
}

void LocalizationService::switchLanguage(localization::Language language) {
  if (currentLanguage.exchange(language) != language) emit languageChanged();
}

void LocalizationService::setMeasurementSystem(application::MeasurementSystem system) {
  if (currentMeasurementSystem.exchange(system) != system) emit measurementSystemChanged();
}
