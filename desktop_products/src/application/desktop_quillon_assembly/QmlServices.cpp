/*
 * Turns a set of service pointers into the name-to-value map that pages are made with. The
 * constructor copies the pointers and wraps the capabilities in a child object; pageInputs() then
 * reads both objects through Qt's meta-object system, so a property newly declared in either class
 * enters the map with no change here.
 */
#include "application/desktop_quillon_assembly/QmlServices.h"

#include <QMetaProperty>

namespace application {

QmlServices::QmlServices(const Set& services, const edition::Capabilities& capabilities,
                         QObject* parent)
    : QObject(parent),
      m_loginController(services.loginController),
      m_localization(services.localization),
      m_dashboard(services.dashboard),
      m_pages(services.pages),
      m_projects(services.projects),
      m_settings(services.settings),
      m_mapService(services.mapService),
      m_mediaController(services.mediaController),
      m_busyStateController(services.busyStateController),
      m_progressBackend(services.progressBackend),
      m_progressService(services.progressService),
      m_notificationService(services.notificationService),
      m_usageEvents(services.usageEvents),
      m_overlayController(services.overlayController),
      m_notificationWindowBackend(services.notificationWindowBackend),
      m_measurementSystem(services.measurementSystem),
      m_gpsPositioner(services.gpsPositioner),
      m_apiProvider(services.apiProvider),
      m_authProvider(services.authProvider),
      m_product(services.product),
      m_capabilities(new edition::QmlCapabilities(capabilities, this)) {}

namespace {

// Every property `object`'s class declares itself, by name.
void insertOwnProperties(const QObject& object, QVariantMap& into) {
  const QMetaObject& meta = *object.metaObject();
  // Starting at propertyOffset() skips inherited properties, so QObject's objectName does not
  // become a page input.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    into.insert(QString::fromLatin1(property.name()), property.read(&object));
  }
}

}  // namespace

QVariantMap QmlServices::pageInputs() const {
  QVariantMap inputs;
  insertOwnProperties(*this, inputs);
  // Inserting an existing key replaces its value, so a capability named like a service would hide
  // that service from the pages.
  insertOwnProperties(*m_capabilities, inputs);
  // The const_cast is needed because `this` is const here, while the variant holds a mutable
  // QObject pointer.
  inputs.insert(QStringLiteral("services"),
                QVariant::fromValue(static_cast<QObject*>(const_cast<QmlServices*>(this))));
  return inputs;
}

}  // namespace application
