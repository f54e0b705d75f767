/*
 * Makes the Qt resource collection named snapshot available and registers the pointer types of the
 * area and the controller with Qt's metatype system, in one call.
 */
#include "domain/export/controllers/SnapshotQml.h"

#include <QMetaType>

#include "domain/export/controllers/SnapshotArea.h"
#include "domain/export/controllers/SnapshotController.h"

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void initSnapshotResources() { Q_INIT_RESOURCE(snapshot); }

namespace snapshot {

void initQmlResources() {
  initSnapshotResources();
  qRegisterMetaType<application::exports::SnapshotArea*>();
  qRegisterMetaType<application::exports::SnapshotController*>();
}

}  // namespace snapshot
