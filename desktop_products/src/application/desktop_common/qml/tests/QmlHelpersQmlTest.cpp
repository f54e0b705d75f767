// Runs the QML tests of tests/qml in an engine set up as the application's:
// the two singletons of "com.velmora.Backend" 1.0 and the global text
// functions of one QmlTrHelperObject.

#include <QCoreApplication>
#include <QLocale>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

#include "application/desktop_common/qml/FileExtensionHelper.h"
#include "application/desktop_common/qml/QmlMisc.h"
#include "application/desktop_common/qml/QmlTrHelperObject.h"
#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/localization/services/LocalizationService.h"

class Setup : public QObject {
  Q_OBJECT

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    QLocale::setDefault(QLocale::c());  // whatever the machine's locale
    qmlRegisterSingletonType<QmlMisc>("com.velmora.Backend", 1, 0, "Misc",
                                      &QmlMisc::createQMLInstance);
    qmlRegisterSingletonType<FileExtensionHelper>("com.velmora.Backend", 1, 0,
                                                  "FileExtensionHelper",
                                                  &FileExtensionHelper::createQMLInstance);
    m_tr.installGlobalFunctions(*engine);
    // Made here: the application, which installs translations, exists now.
    m_localization = std::make_unique<LocalizationService>(application::testing::testEditionName(),
                                                           QCoreApplication::instance());
    // The QML tests switch the language through this object.
    engine->rootContext()->setContextProperty("setup", this);
  }

 public:
  Q_INVOKABLE void switchLanguage(int language) {
    m_localization->switchLanguage(static_cast<localization::Language>(language));
  }

 private:
  QmlTrHelperObject m_tr;
  std::unique_ptr<LocalizationService> m_localization;
};

QUICK_TEST_MAIN_WITH_SETUP(QmlHelpers, Setup)

#include "QmlHelpersQmlTest.moc"
