/*
 * Exposes a fixed set of edition capabilities to QML through a QObject. The constructor copies the
 * whole struct, each property reads one field of that copy through its getter, and nothing changes
 * the copy afterwards. A further capability reaches QML only with both a Q_PROPERTY line and a
 * getter.
 */
#pragma once

#include <QObject>

#include "domain/core/edition/EditionCapabilities.h"

namespace edition {

// The capabilities that QML pages ask about, as read-only constant
// properties (QML knows the type as "Capabilities"). It holds a copy, so a
// window test can show a page as either edition shows it.
class QmlCapabilities : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool mapWording READ mapWording CONSTANT)
  Q_PROPERTY(bool annotationDetails READ annotationDetails CONSTANT)
  Q_PROPERTY(bool annotationsOnOrthomosaicOnly READ annotationsOnOrthomosaicOnly CONSTANT)
  Q_PROPERTY(bool reportAnnotationsByColour READ reportAnnotationsByColour CONSTANT)
  Q_PROPERTY(bool exportStartsFromSelectedLayer READ exportStartsFromSelectedLayer CONSTANT)
  Q_PROPERTY(bool usngGrid READ usngGrid CONSTANT)
  Q_PROPERTY(bool scanAcceptsTiff READ scanAcceptsTiff CONSTANT)
  Q_PROPERTY(bool fieldBoundaries READ fieldBoundaries CONSTANT)
  Q_PROPERTY(bool managementZones READ managementZones CONSTANT)
  Q_PROPERTY(bool customIndexFormulas READ customIndexFormulas CONSTANT)
  Q_PROPERTY(bool legendMarksUserSetRange READ legendMarksUserSetRange CONSTANT)
  Q_PROPERTY(bool projectGroups READ projectGroups CONSTANT)
  Q_PROPERTY(bool dashboardNewProjectCard READ dashboardNewProjectCard CONSTANT)

 public:
  // The argument is only read during construction, so it may be a temporary, and later changes to
  // it do not show here.
  explicit QmlCapabilities(const Capabilities& capabilities, QObject* parent = nullptr)
      : QObject(parent), m_capabilities(capabilities) {}

  bool mapWording() const { return m_capabilities.mapWording; }
  bool annotationDetails() const { return m_capabilities.annotationDetails; }
  bool annotationsOnOrthomosaicOnly() const { return m_capabilities.annotationsOnOrthomosaicOnly; }
  bool reportAnnotationsByColour() const { return m_capabilities.reportAnnotationsByColour; }
  bool exportStartsFromSelectedLayer() const {
    return m_capabilities.exportStartsFromSelectedLayer;
  }
  bool usngGrid() const { return m_capabilities.usngGrid; }
  bool scanAcceptsTiff() const { return m_capabilities.scanAcceptsTiff; }
  bool fieldBoundaries() const { return m_capabilities.fieldBoundaries; }
  bool managementZones() const { return m_capabilities.managementZones; }
  bool customIndexFormulas() const { return m_capabilities.customIndexFormulas; }
  bool legendMarksUserSetRange() const { return m_capabilities.legendMarksUserSetRange; }
  bool projectGroups() const { return m_capabilities.projectGroups; }
  bool dashboardNewProjectCard() const { return m_capabilities.dashboardNewProjectCard; }

 private:
  // Const because the properties are declared CONSTANT: they have no change signal, so a QML
  // binding would keep showing the old value if a field changed. Another set of capabilities needs
  // a new object.
  const Capabilities m_capabilities;
};

}  // namespace edition
