/*
 * Turns a file geometry into an annotation on a layer and back, and keeps its statistics in step
 * with shape, layer and colour range. create and move set the shape first and read the attributes
 * second, because the reading also looks at and changes the shape's visual type. The
 * annotationDetails capability picks the branch both on reading and in toGeometry: either the
 * detail keys become fields, or they are kept raw and written back. A new shape or measured layer
 * replaces both statistics objects, a new colour range only the visible one.
 */
#include "domain/core/models/AnnotationItem.h"

#include <cmath>
#include <limits>
#include <vector>

#include "Common/utils/Log.h"
#include "UiToolkit/qthelpers/TextHelpers.h"
#include "UiToolkit/theme/Style.h"
#include "domain/core/edition/EditionCapabilities.h"
#include "domain/core/helpers/GeometryAttributes.h"
#include "domain/core/helpers/statistics/AnnotationAsyncStatistics.h"
#include "domain/core/models/AttachmentModel.h"
#include "domain/core/models/GeometryItem.h"
#include "domain/core/models/ImageLayerItem.h"
#include "domain/storage/SerializerKeys.h"

using application::GeometryType;
using quarn::geometry::AttributeType;
using quarn::geometry::AttributeValue;
using quarn::log::LogLevel;
using Key = helpers::serializers::Annotation;

namespace {

// A name of 60 units is shown whole; one of 61 is cut to 59 units plus the ellipsis, which makes
// 60 again.
constexpr int kLabelMaxUnits = 60;
constexpr int kLabelCut = 59;

std::string keyText(Key key) { return helpers::serializers::key(key).toStdString(); }

// The pointer leads into the geometry's own attribute map, so it is valid only while that geometry
// lives and the entry stays in it.
const AttributeValue* attribute(const AnnotationItem::LatLngGeometry& geometry, Key key) {
  const auto found = geometry.attributes.find(keyText(key));
  return found == geometry.attributes.end() ? nullptr : &found->second;
}

// A non-empty text value of the key, or null.
const std::string* nonEmptyText(const AnnotationItem::LatLngGeometry& geometry, Key key) {
  const AttributeValue* value = attribute(geometry, key);
  if (!value || value->type != AttributeType::String || value->stringValue.empty()) return nullptr;
  return &value->stringValue;
}

bool isArea(GeometryType type) {
  return type == GeometryType::POLYGON || type == GeometryType::MULTIPOLYGON;
}

}  // namespace

AnnotationItem::AnnotationItem(const ImageLayerItem* imageLayerItem,
                               const edition::Capabilities& capabilities, QObject* parent)
    : NamedItemBase(QString(), QUuid::createUuid(), parent),
      m_attachmentModel(new AttachmentModel(this)),
      m_color(style::annotation::defaultColor()),
      m_imageLayerItem(imageLayerItem),
      m_capabilities(capabilities) {
  // No other layer is set yet, so this follows the annotation's own layer, if there is one.
  followMeasuredLayer();
  if (m_imageLayerItem) {
    resetAnnotationAsyncStatistics();
    resetAnnotationAsyncStatisticsVisible();
  }
  // The location is computed from the geometry and not stored, so a new geometry is also a new
  // location.
  connect(this, &AnnotationItem::geometryChanged, this, &AnnotationItem::locationChanged);
}

const ImageLayerItem* AnnotationItem::measuredLayer() const {
  // The guarded pointer becomes null when the other layer is destroyed, and the annotation's own
  // layer counts again.
  return m_measuredLayer ? m_measuredLayer.data() : m_imageLayerItem;
}

void AnnotationItem::setMeasuredLayer(const ImageLayerItem* layer) {
  // The own layer is stored as null, so that setting it explicitly and setting null are the same
  // state. Without this, going from null to the own layer would rebuild both statistics for
  // nothing.
  if (layer == m_imageLayerItem) layer = nullptr;
  if (layer == m_measuredLayer) return;
  m_measuredLayer = layer;
  // The connections and the statistics both ask measuredLayer(), so the new layer must be stored
  // before these calls.
  followMeasuredLayer();
  resetAnnotationAsyncStatistics();
  resetAnnotationAsyncStatisticsVisible();
}

void AnnotationItem::followMeasuredLayer() {
  // The old connections go first; otherwise a range change on a layer no longer measured would
  // still rebuild the statistics. On the first call the handles are empty and disconnecting them
  // does nothing.
  disconnect(m_measuredMin);
  disconnect(m_measuredMax);
  const ImageLayerItem* measured = measuredLayer();
  if (!measured) return;
  // The visible part is the colour range set on the layer measured.
  m_measuredMin = connect(measured->colorMapData(), &ColorMapData::userSetMinValueChanged, this,
                          &AnnotationItem::resetAnnotationAsyncStatisticsVisible);
  m_measuredMax = connect(measured->colorMapData(), &ColorMapData::userSetMaxValueChanged, this,
                          &AnnotationItem::resetAnnotationAsyncStatisticsVisible);
}

AnnotationItem::~AnnotationItem() {
  // The statistics read the geometry; they go first.
  delete m_statistics;
  m_statistics = nullptr;
  delete m_statisticsVisible;
  m_statisticsVisible = nullptr;
}

// The shape is made before the item, so a geometry that gives none leaves nothing to clean up.
AnnotationItem* AnnotationItem::create(const LatLngGeometry& geometry,
                                       const ImageLayerItem* imageLayerItem,
                                       const edition::Capabilities& capabilities, QObject* parent) {
  GeometryItem* shape = GeometryItem::create(geometry, nullptr);
  if (!shape) {
    QUARN_LOG(LogLevel::ERROR) << "Invalid geometry used to create annotation.";
    return nullptr;
  }
  auto* item = new AnnotationItem(imageLayerItem, capabilities, parent);
  // This must come before the attributes are read: the visual type default and the boundary colour
  // are applied only when the item has a geometry.
  item->setGeometry(shape);
  item->extractAndSetCommonAttributesFromGeometry(geometry);
  if (!capabilities.annotationDetails) {
    // Without annotation details the colour read from the file stands even for a boundary, as
    // forceSetDefaultColorIfNeeded runs only in the other branch.
    item->keepUnexchangedAttributes(geometry);
  } else {
    item->extractAndSetAttributesFromGeometryNonQuillon(geometry);
  }
  return item;
}

// Carries the attributes over by writing them to a geometry and reading them back, so what
// toGeometry leaves out, such as visibility or a measured layer, starts at its default. The new
// item also has a new id.
AnnotationItem* AnnotationItem::move(AnnotationItem* edited) {
  auto* item =
      new AnnotationItem(edited->imageLayerItem(), edited->capabilities(), edited->parent());
  // setGeometry makes the shape a child of the new item, so the later deletion of the edited one
  // does not take the shape with it.
  item->setGeometry(edited->geometry());
  const LatLngGeometry geometry = edited->toGeometry(true);
  item->extractAndSetCommonAttributesFromGeometry(geometry);
  if (!item->m_capabilities.annotationDetails) {
    item->keepUnexchangedAttributes(geometry);
  } else {
    item->extractAndSetAttributesFromGeometryNonQuillon(geometry);
  }
  edited->deleteLater();
  return item;
}

void AnnotationItem::keepUnexchangedAttributes(const LatLngGeometry& geometry) {
  // Only the keys of the last geometry read are kept, with their type and value untouched; a key
  // the geometry lacks is not added.
  m_keptAttributes.clear();
  for (const Key key : {Key::DESCRIPTION, Key::FILL, Key::ATTACHMENT_NAME, Key::ATTACHMENT_PATH}) {
    if (const AttributeValue* value = attribute(geometry, key)) {
      m_keptAttributes.emplace(keyText(key), *value);
    }
  }
}

AnnotationItem::LatLngGeometry AnnotationItem::toGeometry(bool withGeometryAttributes) const {
  if (!m_geometry) return {};
  LatLngGeometry geometry = m_geometry->toQuarnGeometry(withGeometryAttributes);
  if (!m_capabilities.annotationDetails) {
    addCommonAttributesToGeometry(geometry);
    // emplace does not replace an entry, so a key that the geometry already carries wins over the
    // kept value.
    for (const auto& [name, value] : m_keptAttributes) geometry.attributes.emplace(name, value);
  } else {
    addAttributesToGeometryNonQuillon(geometry);
  }
  return geometry;
}

// Reads what both editions share. A missing or unreadable value leaves the field as it was, which
// for a new item means an empty name and the default colour.
void AnnotationItem::extractAndSetCommonAttributesFromGeometry(const LatLngGeometry& geometry) {
  const std::string* title = nonEmptyText(geometry, Key::NAME);
  // The title is also used when the name is there but empty or not text.
  if (!title) title = nonEmptyText(geometry, Key::TITLE);
  if (title) {
    setDisplayName(QString::fromStdString(*title));
  } else {
    QUARN_LOG(LogLevel::WARNING) << "No annotation title found.";
  }

  const AttributeValue* color = attribute(geometry, Key::COLOR);
  if (color && color->type == AttributeType::String) {
    QColor read;
    read.setNamedColor(QString::fromStdString(color->stringValue));
    // A colour that cannot be read would be written back as black.
    if (read.isValid()) {
      setColor(read);
    } else {
      QUARN_LOG(LogLevel::WARNING)
          << "Annotation " << displayName().toStdString() << ": colour \"" << color->stringValue
          << "\" cannot be read; keeping " << m_color.name().toStdString();
    }
  }

  // The test looks at the geometry passed in, not at the item's shape: when the file gives no
  // visual type, the shape becomes an ordinary annotation, which is also what canExplode asks for.
  if (m_geometry && geometry::extractVisualType(geometry) == geometry::VisualGeometryType::UNSET) {
    m_geometry->setVisualType(geometry::VisualGeometryType::ANNOTATION);
  }
}

// Description and fill are written straight to their fields, without descriptionChanged or
// filledChanged. The attachment list is emptied first, so reading a second geometry replaces the
// attachments of the first.
void AnnotationItem::extractAndSetAttributesFromGeometryNonQuillon(const LatLngGeometry& geometry) {
  const AttributeValue* description = attribute(geometry, Key::DESCRIPTION);
  if (description && description->type == AttributeType::String) {
    m_description = QString::fromStdString(description->stringValue);
  } else {
    m_description.clear();
    QUARN_LOG(LogLevel::INFO) << "Cannot not set \"" << keyText(Key::DESCRIPTION) << "\" for "
                              << displayName().toLocal8Bit().toStdString() << " annotation";
  }

  using Kind = quarn::geometry::GeometryType;
  if (geometry.type == Kind::Polygon || geometry.type == Kind::MultiPolygon) {
    // A missing or non-numeric fill counts as filled. Other shapes than areas skip this block and
    // keep the flag they had.
    double fill = 1.0;
    const AttributeValue* value = attribute(geometry, Key::FILL);
    if (value && value->type == AttributeType::Double) {
      fill = value->doubleValue;
    } else {
      QUARN_LOG(LogLevel::INFO) << "Cannot set \"fill\" for " << displayName().toStdString()
                                << " annotation";
    }
    // Every number but zero (and magnitudes up to the smallest normal double) means filled: 0.5
    // and -1.0 give true, 0.0 gives false. NaN would fail the comparison, so it is tested apart.
    m_filled = std::isnan(fill) || std::abs(fill) > std::numeric_limits<double>::min();
  }

  m_attachmentModel->clear();
  std::vector<std::string> names;
  std::vector<std::string> paths;
  // Name and path belong together by position, so nothing is attached unless both lists can be
  // read.
  if (geometry::getAttributeAsStringVector(geometry, Key::ATTACHMENT_NAME, names) &&
      geometry::getAttributeAsStringVector(geometry, Key::ATTACHMENT_PATH, paths)) {
    // Uneven lists are reported but still used as far as they pair up: with three names and two
    // paths, the first two attachments are added and the third name is dropped.
    if (names.size() != paths.size()) {
      QUARN_LOG(LogLevel::ERROR) << "Attachments integrity for annotation "
                                 << displayName().toStdString() << " is broken.";
    }
    // The model lists a path that is no bare name of the Data folder (nor a
    // resource) as missing and never opens it.
    for (std::size_t i = 0; i < std::min(names.size(), paths.size()); ++i) {
      m_attachmentModel->appendExistingAttachment(QString::fromStdString(paths[i]),
                                                  QString::fromStdString(names[i]));
    }
  }

  // This runs last because it overrides the colour from the file for targeted-operation
  // boundaries.
  forceSetDefaultColorIfNeeded();
}

void AnnotationItem::addCommonAttributesToGeometry(LatLngGeometry& geometry) const {
  geometry.setAttribute(keyText(Key::NAME), displayName().toStdString());
  geometry.setAttribute(keyText(Key::COLOR), m_color.name().toStdString());
}

void AnnotationItem::addAttributesToGeometryNonQuillon(LatLngGeometry& geometry) const {
  addCommonAttributesToGeometry(geometry);
  // Written as a number because the reader accepts fill only as a double; 1.0 and 0.0 come back as
  // true and false.
  geometry.setAttribute(keyText(Key::FILL), m_filled ? 1.0 : 0.0);
  geometry.setAttribute(keyText(Key::DESCRIPTION), m_description.toStdString());
  if (m_geometry) geometry::addVisualTypeAttribute(geometry, m_geometry->visualType());
  // Both lists are filled in the same loop, so entry i of one belongs to entry i of the other, as
  // the reader expects. They are written even when there are no attachments.
  std::vector<std::string> names;
  std::vector<std::string> paths;
  for (const Attachment& attachment : m_attachmentModel->attachments()) {
    names.push_back(attachment.displayName().toStdString());
    paths.push_back(attachment.fileName().toStdString());
  }
  geometry.setAttribute(keyText(Key::ATTACHMENT_NAME), std::move(names));
  geometry.setAttribute(keyText(Key::ATTACHMENT_PATH), std::move(paths));
}

void AnnotationItem::setGeometry(GeometryItem* geometry) {
  // Setting the same object again must not delete it. A replaced shape lives on until control
  // returns to the event loop, so code still using it in this turn is not cut off.
  if (m_geometry && m_geometry != geometry) m_geometry->deleteLater();
  // The new shape is in place before the statistics are made, and the signal comes last, so
  // receivers see shape and statistics that match.
  storeGeometry(geometry);
  resetAnnotationAsyncStatistics();
  resetAnnotationAsyncStatisticsVisible();
  emit geometryChanged();
}

void AnnotationItem::storeGeometry(GeometryItem* geometry) {
  m_geometry = geometry;
  // Making the item the parent passes ownership to it, also when the shape belonged to another
  // item before.
  if (m_geometry) m_geometry->setParent(this);
}

GeometryType AnnotationItem::geometryType() const {
  return m_geometry ? m_geometry->type() : GeometryType::INVALID;
}

QGeoRectangle AnnotationItem::boundingBox() const {
  return m_geometry ? m_geometry->geoBoundingBox() : QGeoRectangle();
}

QGeoCoordinate AnnotationItem::location() const {
  if (!m_geometry) return {};
  if (m_geometry->type() == GeometryType::POINT) {
    // A point geometry may have an empty list, and first() must not be called on one.
    const QList<QGeoCoordinate> points = m_geometry->geoPoints();
    return points.isEmpty() ? QGeoCoordinate() : points.first();
  }
  return m_geometry->geoBoundingBox().center();
}

QString AnnotationItem::labelText() const {
  const QString line = quarn::qthelpers::convertToSingleLine(displayName());
  if (line.size() <= kLabelMaxUnits) return line;
  // The cut moves forward past surrogates: with a pair in units 58 and 59 and plain text after it,
  // 60 units are kept and the pair stays whole.
  int cut = kLabelCut;
  while (cut < line.size() && line.at(cut).isSurrogate()) ++cut;
  return line.left(cut) + QChar(0x2026);
}

void AnnotationItem::setColor(const QColor& color) {
  // As in the setters below, an unchanged value returns before the signal, so a binding that
  // writes back what it has read starts no loop.
  if (color == m_color) return;
  m_color = color;
  emit colorChanged();
}

void AnnotationItem::setDescription(const QString& description) {
  if (description == m_description) return;
  m_description = description;
  emit descriptionChanged();
}

void AnnotationItem::setFilled(bool filled) {
  if (filled == m_filled) return;
  m_filled = filled;
  emit filledChanged();
}

void AnnotationItem::setVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  emit visibleChanged();
}

void AnnotationItem::setGeometryIsBeingEdited(bool edited) {
  if (edited == m_geometryIsBeingEdited) return;
  m_geometryIsBeingEdited = edited;
  emit geometryIsBeingEditedChanged();
}

application::ImageLayerType AnnotationItem::imageLayerType() const {
  return m_imageLayerItem ? m_imageLayerItem->imageLayerType()
                          : application::ImageLayerType::INVALID;
}

int AnnotationItem::numberOfAttachments() const { return m_attachmentModel->rowCount(); }

QString AnnotationItem::thumbnail() const {
  // Only the first attachment is considered; a later one that could be shown does not take its
  // place.
  return m_attachmentModel->canShowAttachment(0) ? m_attachmentModel->filePath(0) : QString();
}

// Deletes the old object at once, so a pointer taken from the getter earlier is dead after this
// call; users must fetch the new one when the signal comes. Without a measured layer the result is
// null.
void AnnotationItem::resetAnnotationAsyncStatistics() {
  delete m_statistics;
  const ImageLayerItem* measured = measuredLayer();
  m_statistics = measured ? new AnnotationAsyncStatistics(*this, *measured, this,
                                                          AbstractAsyncStatistics::ALL_PIXELS)
                          : nullptr;
  emit annotationAsyncStatisticsChanged();
}

// Also the slot for the colour range signals of the measured layer. The statistics over all pixels
// do not depend on that range and are left alone.
void AnnotationItem::resetAnnotationAsyncStatisticsVisible() {
  delete m_statisticsVisible;
  const ImageLayerItem* measured = measuredLayer();
  m_statisticsVisible = measured ? new AnnotationAsyncStatistics(*this, *measured, this,
                                                                 AbstractAsyncStatistics::VISIBLE_PIXELS)
                                 : nullptr;
  emit annotationAsyncStatisticsVisibleChanged();
}

bool AnnotationItem::isEligibleForStatistics() const {
  const ImageLayerItem* measured = measuredLayer();
  if (!measured || !m_geometry) return false;
  const GeometryType type = m_geometry->type();
  // Lines have no statistics; for points and areas the measured layer has the last word.
  if (type != GeometryType::POINT && !isArea(type)) return false;
  return measured->isEligibleForStatistics();
}

bool AnnotationItem::isEditGeometrySupported() const {
  return m_geometry && m_geometry->isSupportingEditing();
}

bool AnnotationItem::canExplode() const {
  return m_geometry && m_geometry->type() == GeometryType::MULTIPOLYGON &&
         m_geometry->visualType() == geometry::VisualGeometryType::ANNOTATION;
}

void AnnotationItem::forceSetDefaultColorIfNeeded() {
  if (m_geometry && m_geometry->visualType() == geometry::VisualGeometryType::BOUNDARY_TOPS) {
    setColor(style::TargetedOperation::tOpsBoundaryColor());
  }
}
