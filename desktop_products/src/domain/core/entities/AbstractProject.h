#pragma once

// What services of other subsystems see of the open project: its identity,
// its layers and boundaries and its image manager. The application's bar,
// notices, busy state, settings and recorder of usage events are handed to
// whatever needs them, not through the project. The project itself
// implements it.

#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVector>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/edition/EditionIdentity.h"

class AbstractLayerItem;
class BoundaryModel;
class ImageLayerItem;
class ImageManager;
class LayersListModel;

struct ImageInformation;

class AbstractProject : public QObject {
  Q_OBJECT

 public:
  explicit AbstractProject(QObject* parent = nullptr);
  ~AbstractProject() override;

  // The record's identifier without braces.
  virtual QString projectId() const = 0;
  virtual QString projectName() const = 0;
  virtual QString projectDescription() const = 0;
  // The name of the project's group record of that type.
  virtual QString groupValue(application::ProjectGroupType type) const = 0;
  // A shared reference; possibly empty.
  virtual std::shared_ptr<ImageManager> imageManager() const = 0;
  // What the project's edition offers; no edition's unless a project says.
  virtual const edition::Capabilities& capabilities() const { return edition::noEdition(); }
  // What the project's edition is called and links to; no edition's unless
  // a project says.
  virtual const edition::Identity& identity() const { return edition::noIdentity(); }
  // The folders of the settings the project was given, for what works on
  // its files.
  virtual application::paths::Folders folders() const = 0;
  virtual void goToNextProjectState() = 0;
  virtual void setProjectState(application::ProjectState state) = 0;
  virtual BoundaryModel* boundaryModel() const = 0;
  virtual LayersListModel* layersModel() const = 0;
  // The names of all layers and boundaries.
  virtual QSet<QString> layerNames() const = 0;
  // The project keeps the items.
  virtual void insertLayers(const QVector<ImageLayerItem*>& items) = 0;
  // Null when no layer is selected.
  virtual AbstractLayerItem* selectedLayer() const = 0;
  virtual void selectAndCenterLayer(const QUuid& id) = 0;
  virtual ImageInformation gatherImageInformationForLayer(const QUuid& id) const = 0;
  // The layer item of that id from the project's data or its layer
  // providers; null when none has it.
  virtual AbstractLayerItem* abstractLayerItem(const QUuid& id) const = 0;
};
