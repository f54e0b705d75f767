#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_quillon_assembly/entities/Version.h"

// The edition the process runs as. One code base builds two editions; shared
// code asks the installed edition object for what differs between them.
// `main` installs it once, before any settings are read, and it lives until
// the process ends.
class Product : public QObject {
  Q_OBJECT
  // The page the share page's info button opens.
  Q_PROPERTY(QUrl shareToCloudDemoUrl READ shareToCloudDemoUrl CONSTANT)

 public:
  explicit Product(QObject* parent = nullptr);
  ~Product() override;

  // The edition's product name: the application name of the settings store
  // and the name of the single-instance lock file.
  virtual QString name() const = 0;
  virtual application::ProductId productId() const = 0;

  // Web pages of the edition that notices link to.
  virtual QUrl errorStitchingLearnMoreUrl() const = 0;
  virtual QUrl shareToCloudDemoUrl() const = 0;
  virtual QUrl contactSupportUrl() const = 0;
  // The help page about camera support that scan errors link to; none
  // unless the edition has one.
  virtual QUrl unsupportedCamerasLearnMoreUrl() const;
  // The page from which a newer release of the edition is downloaded; none
  // unless the edition has one.
  virtual QUrl versionUpdateDownloadUrl() const;
  // The file of the edition's icon with its name, which PDF reports carry;
  // none unless the edition has one.
  virtual QString productIconWithTextPath() const;

  // What the cloud services know the edition by. The OAuth client id of the
  // token service's "client_id" field is a build setting
  // (QUARN_CLOUD_CLIENT_ID), empty unless the build names one.
  virtual QString clientId() const;
  // The "flow" word of a confirmation e-mail request: "quillon".
  virtual QString signUpFlow() const;
  // The edition's code in the release service's paths.
  virtual QString productCode() const;

  // The installed edition; null before `main` installs one.
  static Product* instance();
  // Takes ownership and destroys the edition installed before, if any. Not
  // synchronised: called during start-up, before other threads run.
  static void setInstance(std::unique_ptr<Product> product);

  // Whether the installed edition is the emergency-response one; false while
  // none is installed.
  static bool isVelmoraQuillon();
  // Whether it is the agriculture one; false while none is installed.
  static bool isVelmoraOstrel();

  // The maker's name: the organisation name of the settings store.
  static QString defaultOrganizationName();

  // The suffix of this edition's project files, dot included: ".qln".
  QString projectFileSuffix() const;

  // The version of this build: 1.5.1.
  static Version version();

  // A newer release the cloud service offers, as "major.minor.patch"; empty
  // until one is found.
  QString availableNewVersion() const { return m_availableNewVersion; }
  // Emits availableNewVersionChanged only when `version` differs from the
  // stored text.
  void setAvailableNewVersion(const QString& version);

 signals:
  void availableNewVersionChanged();

 private:
  QString m_availableNewVersion;
};
