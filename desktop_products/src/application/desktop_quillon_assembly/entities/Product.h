#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "domain/core/edition/EditionSource.h"
#include "domain/localization/services/Language.h"

class ApplicationSettings;

// The edition the process runs as. One code base builds two editions; the
// assembly hands the edition's capabilities, what differs between them, to
// the services it makes, and they to the projects and what those make.
// They are handed its identity too (what it is called and links to), and QML
// reads it as the properties below (its capabilities through
// edition::QmlCapabilities). `main` installs it once, before any settings
// are read, and it lives until the process ends.
//
// Getters without a base value are pure; the others give an empty QUrl or
// QString unless the edition overrides them. Web addresses come from the
// build's settings and are empty in a build that names none.
class Product : public QObject, public edition::Source {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(application::ProductId productId READ productId CONSTANT)
  Q_PROPERTY(QString projectFileSuffix READ projectFileSuffix CONSTANT)
  Q_PROPERTY(QString companyName READ companyName CONSTANT)
  Q_PROPERTY(QUrl videoTutorialsUrl READ videoTutorialsUrl CONSTANT)
  Q_PROPERTY(QUrl webinarUrl READ webinarUrl CONSTANT)
  Q_PROPERTY(QUrl knowledgeBaseUrl READ knowledgeBaseUrl CONSTANT)
  Q_PROPERTY(QUrl privacyPolicyUrl READ privacyPolicyUrl CONSTANT)
  Q_PROPERTY(QUrl eulaUrl READ eulaUrl CONSTANT)
  Q_PROPERTY(QUrl contactSupportUrl READ contactSupportUrl CONSTANT)
  Q_PROPERTY(QUrl faqUrl READ faqUrl CONSTANT)
  Q_PROPERTY(QUrl signUpUrl READ signUpUrl CONSTANT)
  Q_PROPERTY(QUrl resetPasswordUrl READ resetPasswordUrl CONSTANT)
  Q_PROPERTY(QUrl versionUpdateDownloadUrl READ versionUpdateDownloadUrl CONSTANT)
  Q_PROPERTY(QUrl indexGeneratorHelpUrl READ indexGeneratorHelpUrl CONSTANT)
  Q_PROPERTY(QUrl radiometricCorrectionTypeHelpLearnMoreUrl READ
                 radiometricCorrectionTypeHelpLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl shareToCloudDemoUrl READ shareToCloudDemoUrl CONSTANT)
  Q_PROPERTY(QUrl satelliteImagesDemoLearnMoreUrl READ satelliteImagesDemoLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl imageImportLearnMoreUrl READ imageImportLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl communityUrl READ communityUrl CONSTANT)
  Q_PROPERTY(
      QUrl processingSettingsKnowledgeBaseUrl READ processingSettingsKnowledgeBaseUrl CONSTANT)
  Q_PROPERTY(QUrl dataSyncKnowledgeBaseUrl READ dataSyncKnowledgeBaseUrl CONSTANT)
  Q_PROPERTY(QUrl exampleDatasetUrl READ exampleDatasetUrl CONSTANT)
  Q_PROPERTY(QUrl cameraParametersFileKnowledgeBaseUrl READ cameraParametersFileKnowledgeBaseUrl
                 CONSTANT)
  Q_PROPERTY(
      QUrl basemapsKnowledgeBaseLearnMoreUrl READ basemapsKnowledgeBaseLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl customizePDFReportLearnMoreUrl READ customizePDFReportLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl exportLayersUrl READ exportLayersUrl CONSTANT)
  Q_PROPERTY(QUrl myJohnDeereBoundaryExportLearnMoreUrl READ
                 myJohnDeereBoundaryExportLearnMoreUrl CONSTANT)
  Q_PROPERTY(
      QUrl noBoundariesAtExportLearnMoreUrl READ noBoundariesAtExportLearnMoreUrl CONSTANT)
  Q_PROPERTY(
      QUrl zonationFormatSelectionLearnMoreUrl READ zonationFormatSelectionLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl annotationForTrialPlotsLearnMoreUrl READ annotationForTrialPlotsLearnMoreUrl
                 CONSTANT)
  Q_PROPERTY(QUrl advanceLayerVisualizationLearnMoreUrl READ
                 advanceLayerVisualizationLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl exportToShapefileLearnMoreUrl READ exportToShapefileLearnMoreUrl CONSTANT)
  Q_PROPERTY(QUrl createTOPSLearnMoreUrl READ createTOPSLearnMoreUrl CONSTANT)
  Q_PROPERTY(QString availableNewVersion READ availableNewVersion NOTIFY availableNewVersionChanged)
  Q_PROPERTY(QString releaseNotesText READ releaseNotesText CONSTANT)
  Q_PROPERTY(QString releaseNotesVersion READ releaseNotesVersion CONSTANT)
  Q_PROPERTY(QUrl releaseNotesUrl READ releaseNotesUrl CONSTANT)
  Q_PROPERTY(QString applicationIconPath READ applicationIconPath CONSTANT)
  Q_PROPERTY(QString companyLogoIconPath READ companyLogoIconPath CONSTANT)
  Q_PROPERTY(QString productIconWithTextPath READ productIconWithTextPath CONSTANT)
  Q_PROPERTY(QString logoPath READ logoPath CONSTANT)
  Q_PROPERTY(QString logoTextVerticalPath READ logoTextVerticalPath CONSTANT)
  Q_PROPERTY(QString logoTextHorizontalPath READ logoTextHorizontalPath CONSTANT)

 public:
  explicit Product(QObject* parent = nullptr);
  ~Product() override;

  // The edition's product name: the application name of the settings store
  // and the name of the single-instance lock file.
  virtual QString name() const = 0;
  virtual application::ProductId productId() const = 0;
  // The version of this build and the commit it was built from:
  // "1.5.1 (0123456789)".
  virtual QString displayVersionString() const;
  // The suffix of the edition's project files, dot included.
  virtual QString projectFileSuffix() const = 0;
  virtual QString companyName() const = 0;
  // The OAuth client id the token service knows the edition by.
  virtual QString clientId() const = 0;
  // The header that carries the version in requests to the cloud service.
  virtual QByteArray versionHttpHeaderKey() const = 0;

  virtual QUrl videoTutorialsUrl() const;
  virtual QUrl webinarUrl() const;
  virtual QUrl knowledgeBaseUrl() const = 0;
  virtual QUrl privacyPolicyUrl() const = 0;
  virtual QUrl eulaUrl() const = 0;
  virtual QUrl contactSupportUrl() const = 0;
  virtual QUrl faqUrl() const = 0;
  virtual QUrl signUpUrl() const = 0;
  virtual QUrl resetPasswordUrl() const = 0;
  // The page from which a newer release of the edition is downloaded.
  virtual QUrl versionUpdateDownloadUrl() const;
  virtual QUrl indexGeneratorHelpUrl() const;
  virtual QUrl radiometricCorrectionTypeHelpLearnMoreUrl() const;
  virtual QUrl shareToCloudDemoUrl() const;
  virtual QUrl satelliteImagesDemoLearnMoreUrl() const;
  virtual QUrl imageImportLearnMoreUrl() const;
  virtual QUrl communityUrl() const = 0;
  virtual QUrl processingSettingsKnowledgeBaseUrl() const = 0;
  virtual QUrl dataSyncKnowledgeBaseUrl() const;
  virtual QUrl exampleDatasetUrl() const = 0;
  virtual QUrl cameraParametersFileKnowledgeBaseUrl() const = 0;
  virtual QUrl basemapsKnowledgeBaseLearnMoreUrl() const = 0;
  virtual QUrl exportLayersUrl() const = 0;
  virtual QUrl myJohnDeereBoundaryExportLearnMoreUrl() const;
  virtual QUrl noBoundariesAtExportLearnMoreUrl() const;
  virtual QUrl zonationFormatSelectionLearnMoreUrl() const;
  virtual QUrl annotationForTrialPlotsLearnMoreUrl() const;
  virtual QUrl advanceLayerVisualizationLearnMoreUrl() const;
  virtual QUrl exportToShapefileLearnMoreUrl() const;
  // The edition's product page in `language`, where the site has that
  // language; the English page otherwise.
  Q_INVOKABLE virtual QUrl exportOutputsUrl(localization::Language language) const = 0;
  virtual QUrl contactUrl() const = 0;
  virtual QUrl customizePDFReportLearnMoreUrl() const = 0;
  virtual QUrl errorStitchingLearnMoreUrl() const = 0;
  // The help page about camera support that scan errors link to.
  virtual QUrl unsupportedCamerasLearnMoreUrl() const = 0;
  virtual QUrl createTOPSLearnMoreUrl() const = 0;

  // Icons and logos: the first three as ":/" paths that native code opens,
  // the last three as "qrc:/" URLs that QML image sources take.
  virtual QString applicationIconPath() const = 0;
  virtual QString companyLogoIconPath() const;
  // The edition's icon with its name, which PDF reports carry.
  virtual QString productIconWithTextPath() const;
  virtual QString logoPath() const = 0;
  virtual QString logoTextVerticalPath() const = 0;
  virtual QString logoTextHorizontalPath() const = 0;

  // Rich text for the release-notes dialog, shown once per
  // releaseNotesVersion().
  virtual QString releaseNotesText() const = 0;
  virtual QUrl releaseNotesUrl() const = 0;
  virtual QString releaseNotesVersion() const = 0;
  virtual QUrl noteDataSyncUpdate() const;

  // The "flow" word of a sign-up or confirmation e-mail request.
  virtual QString signUpFlow() const;
  // The edition's code in the release service's paths.
  virtual QString productCode() const;

  // The installed edition; null before `main` installs one.
  static Product* instance();
  // Takes ownership, installs its capabilities and destroys the edition
  // installed before, if any. Not synchronised: called during start-up,
  // before other threads run.
  static void setInstance(std::unique_ptr<Product> product);

  // The maker's name: the organisation name of the settings store.
  static QString defaultOrganizationName();
  // The maker's internet domain, a build setting (empty unless the build
  // names one).
  static QString defaultOrganizationDomain();
  // A newer release the cloud service offers, as "major.minor.patch"; empty
  // until one is found.
  QString availableNewVersion() const { return m_availableNewVersion; }
  // Emits availableNewVersionChanged only when `version` differs from the
  // stored text.
  void setAvailableNewVersion(const QString& version);

  // The settings whose staging switch the account pages follow, borrowed
  // until others (or null) are set: the edition is made before the settings.
  // Without them the pages are the production ones.
  void useSettings(ApplicationSettings* settings) { m_settings = settings; }

  // What shared code reads of the edition, from the getters above.
  edition::Identity identity() const override;
  void announceNewVersion(const QString& version) override { setAvailableNewVersion(version); }

 signals:
  void availableNewVersionChanged();

 protected:
  // Whether the settings handed in ask for the staging servers.
  bool useStagingServers() const;
  // The password-reset page of the cloud account service; on the staging
  // host when the settings handed in ask for the staging servers.
  QUrl velmoraResetPasswordUrl() const;

 private:
  QString m_availableNewVersion;
  ApplicationSettings* m_settings = nullptr;
};
