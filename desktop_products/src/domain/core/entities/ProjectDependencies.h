#pragma once

// The application services every open project is given, as non-owning
// pointers; each pointee outlives the project. The overlay controller, the
// map service, the settings, the record store, the layer loaders, the
// progress bar, the notices and the usage events are required; the others may be null, and what
// needs them is then skipped. Without capabilities the project runs as no
// edition, on the defaults of edition::Capabilities, and without an identity
// it names no product and links nowhere.

class ApplicationSettings;
class BusyStateController;
class LayerService;
class MapService;
class NotificationService;
class OverlayController;
class ProgressService;
class QQmlEngine;

namespace application::mixpanel {
class MixpanelRecorder;
}

namespace core {
class DataStorageManager;
}

namespace edition {
struct Capabilities;
struct Identity;
}

struct ProjectDependencies {
  OverlayController* overlayController = nullptr;      // for the annotation backend
  BusyStateController* busyStateController = nullptr;  // busy while a layer is rendered
  MapService* mapService = nullptr;                    // for the backends and map moves
  QQmlEngine* qmlEngine = nullptr;                     // kept, read by nothing here
  ApplicationSettings* settings = nullptr;             // the user's choices, for the backends
  core::DataStorageManager* storage = nullptr;         // where the records load and store
  const LayerService* layers = nullptr;                // the loader reads the stored layers
  ProgressService* progress = nullptr;                 // the bar the project's work reports on
  NotificationService* notices = nullptr;              // where the project's work raises notices
  application::mixpanel::MixpanelRecorder* usageEvents = nullptr;  // records the project's usage
  const edition::Capabilities* capabilities = nullptr;             // what the edition offers
  const edition::Identity* identity = nullptr;                     // what the edition is called
};
