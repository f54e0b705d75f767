/*
 * Holds one boundary layer with its geometry and writes it to disk. The constructors all end in
 * the first one, which connects geometryChanged to onGeometryChanged(); a new geometry thereby
 * updates the layer's extent and raises boundaryChanged. Saving never overwrites: each save writes
 * a file under a fresh name, checks that it reads back, and only then switches the item to it. The
 * replaced names pile up until takeReplacedFileNames() hands them over.
 */
#include "domain/core/models/BoundaryItem.h"

#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/FileDeletion.h"
#include "domain/core/services/FileService.h"
#include "domain/core/services/VectorFiles.h"

using application::LayerType;
using application::Result;
using quarn::log::LogLevel;

namespace {

enum class BoundaryFormat { KML, GEOJSON, SHAPEFILE };

// Case is ignored, and any extension not listed, "zip" included, means a shapefile.
BoundaryFormat formatOf(const QString& extension) {
  if (extension.compare("kml", Qt::CaseInsensitive) == 0) return BoundaryFormat::KML;
  if (extension.compare("json", Qt::CaseInsensitive) == 0 ||
      extension.compare("geojson", Qt::CaseInsensitive) == 0) {
    return BoundaryFormat::GEOJSON;
  }
  return BoundaryFormat::SHAPEFILE;
}

}  // namespace

BoundaryItem::BoundaryItem(const QUuid& id, const QString& name, const QString& fileName,
                           const data::storage::MetaData& metaData, QObject* parent)
    : AbstractLayerItem(name, id, LayerType::BORDER, application::LayerCreationType::UNKNOWN,
                        fileName, metaData, parent) {
  connect(this, &BoundaryItem::geometryChanged, this, &BoundaryItem::onGeometryChanged);
}

BoundaryItem::BoundaryItem(const data::storage::Boundary& record, QObject* parent)
    : BoundaryItem(record.getId(), record.getName(), record.getFileName(), record.metaData(),
                   parent) {}

// For a boundary with no record yet: the file name is built from the id and extension, but no file
// is written here.
BoundaryItem::BoundaryItem(const QUuid& id, const QString& name, const QString& extension,
                           QObject* parent)
    : BoundaryItem(id, name, fileService::buildFileName(LayerType::BORDER, id, extension),
                   data::storage::MetaData(), parent) {}

// The geometry is converted first, so a failure returns null before any item is made. The
// converted geometry has no parent until setGeometry() adopts it, and the default visual type
// needs it in place.
BoundaryItem* BoundaryItem::create(const LatLngGeometry& geometry, const QString& extension,
                                   QObject* parent) {
  GeometryItem* converted = GeometryItem::create(geometry, nullptr);
  if (converted == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Invalid geometry used to create boundary.";
    return nullptr;
  }
  auto* boundary = new BoundaryItem(QUuid::createUuid(), geometry::extractNameAttribute(geometry),
                                    extension, parent);
  boundary->setGeometry(converted);
  boundary->forceSetDefaultVisualTypeIfNeeded();
  return boundary;
}

// Without a geometry the extent keeps its last value and only boundaryChanged is sent.
void BoundaryItem::onGeometryChanged() {
  if (GeometryItem* current = geometry()) {
    connect(current, &GeometryItem::visualTypeChanged, this, &BoundaryItem::boundaryChanged);
    // The map zooms to a boundary by the layer's extent.
    setBoundingBox(current->geoBoundingBox());
  }
  emit boundaryChanged();
}

// Needs a geometry. A visual type that is already set is kept.
void BoundaryItem::forceSetDefaultVisualTypeIfNeeded() {
  if (geometry()->visualType() == geometry::VisualGeometryType::UNSET) {
    geometry()->setVisualType(geometry::VisualGeometryType::BOUNDARY);
  }
}

// The format follows the current file's extension: a boundary in a "kml" file is saved as a new
// KML file with a new id in its name. On failure the item keeps its old file name and modification
// date, so it still points to the earlier file.
bool BoundaryItem::saveBoundary(const QString& folder) {
  if (geometry() == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary without geometry not saved: "
                               << idAsString().toStdString();
    return false;
  }
  const LatLngGroup group = geometryGroup(true);
  const QString oldName = fileName();
  QString extension = fileService::getFileExtension(oldName);
  if (extension.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR)
        << "Old boundary file does not exist. New boundary file will use zip extension";
    // With "zip", formatOf() below picks the shapefile writer.
    extension = "zip";
  }
  const QString newName =
      fileService::buildFileName(LayerType::BORDER, QUuid::createUuid(), extension);
  const QString path = folder + newName;

  application::ResultWrapper written;
  const char* failure = nullptr;
  switch (formatOf(extension)) {
    case BoundaryFormat::KML:
      written = fileService::writeKML(path, group);
      failure = "Failed to write kml file to ";
      break;
    case BoundaryFormat::GEOJSON:
      written = fileService::writeGeoJson(path, group, std::string());
      failure = "Failed to write geojson file to ";
      break;
    case BoundaryFormat::SHAPEFILE:
      written = fileService::writeShapefile(path, group, fileService::WriteMode::DEFAULT, {});
      failure = "Failed to write shape file to ";
      break;
  }
  if (written == Result::FAILED || !fileService::readsBackAsOneGeometry(path)) {
    // A writer that missed a full disk leaves a cut file: never switch to it.
    if (QFileInfo(path).isFile()) fileService::deleteFile(path);
    QUARN_LOG(LogLevel::ERROR) << failure << path.toStdString();
    return false;
  }

  // Listed before the signals below: storing the record may follow at once.
  if (fileService::isBareFileName(oldName) && QFileInfo::exists(folder + oldName)) {
    // A name whose file is not in this folder, as before the first save of a new boundary, is not
    // listed because there is nothing to clean up. The old file itself stays on disk here.
    m_replacedFileNames.append(oldName);
  }
  setFileName(newName);
  setModificationDate();
  return true;
}

bool BoundaryItem::saveBoundary() {
  if (dataFolder().isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Boundary without a data folder not saved: "
                               << idAsString().toStdString();
    return false;
  }
  return saveBoundary(dataFolder());
}

// The swap empties the member, so each name is handed out once and a second call without a save in
// between returns an empty list. The caller must keep the names it takes.
QStringList BoundaryItem::takeReplacedFileNames() const {
  QStringList taken;
  taken.swap(m_replacedFileNames);
  return taken;
}

// Needs a geometry; saveBoundary() checks for one before calling.
BoundaryItem::LatLngGroup BoundaryItem::geometryGroup(bool withAttributes) const {
  LatLngGroup group;
  group.geometries.push_back(geometry()->toQuarnGeometry(withAttributes));
  return group;
}

double BoundaryItem::area() const { return geometry()->sizeInMetric(); }

// Adopts the geometry without a signal and without releasing the one held before; setGeometry()
// does both around it.
void BoundaryItem::storeGeometry(GeometryItem* geometry) {
  if (geometry != nullptr) geometry->setParent(this);
  m_geometry = geometry;
}

void BoundaryItem::setGeometry(GeometryItem* geometry) {
  if (m_geometry != nullptr && m_geometry != geometry) {
    // Cut off first, so the old geometry can no longer raise boundaryChanged while it waits for
    // deletion. Deleting later keeps it valid for code that is still using it further up the call
    // stack.
    m_geometry->disconnect();
    m_geometry->deleteLater();
  }
  storeGeometry(geometry);
  // Sent for a null geometry and for the same one set again as well.
  emit geometryChanged();
}

application::GeometryType BoundaryItem::geometryType() const {
  const GeometryItem* current = geometry();
  return current != nullptr ? current->type() : application::GeometryType::INVALID;
}

// A boundary without a geometry cannot be edited.
bool BoundaryItem::isGeometryEditingSupported() const {
  const GeometryItem* current = geometry();
  return current != nullptr && current->isSupportingEditing();
}
