#pragma once

#include "application/desktop_quillon_assembly/entities/Product.h"

// The emergency-response edition: "VelmoraQuillon", project files ".qln".
// Its web pages are build settings (empty unless the build names them).
class VelmoraQuillonProduct : public Product {
  Q_OBJECT

 public:
  // This edition's capabilities, which test editions standing in for it take too.
  static const edition::Capabilities& capabilityTable();

  explicit VelmoraQuillonProduct(QObject* parent = nullptr);

  QString name() const override;
  application::ProductId productId() const override;
  const edition::Capabilities& capabilities() const override;
  QString projectFileSuffix() const override;
  QString companyName() const override;
  QString clientId() const override;
  QByteArray versionHttpHeaderKey() const override;
  QUrl videoTutorialsUrl() const override;
  QUrl webinarUrl() const override;
  QUrl knowledgeBaseUrl() const override;
  QUrl privacyPolicyUrl() const override;
  QUrl eulaUrl() const override;
  QUrl contactSupportUrl() const override;
  QUrl faqUrl() const override;
  QUrl signUpUrl() const override;
  QUrl resetPasswordUrl() const override;
  QUrl versionUpdateDownloadUrl() const override;
  QUrl shareToCloudDemoUrl() const override;
  QUrl communityUrl() const override;
  QUrl processingSettingsKnowledgeBaseUrl() const override;
  QUrl exampleDatasetUrl() const override;
  QUrl cameraParametersFileKnowledgeBaseUrl() const override;
  QUrl basemapsKnowledgeBaseLearnMoreUrl() const override;
  QUrl exportLayersUrl() const override;
  QUrl exportOutputsUrl(localization::Language language) const override;
  QUrl contactUrl() const override;
  QUrl customizePDFReportLearnMoreUrl() const override;
  QUrl errorStitchingLearnMoreUrl() const override;
  // The same page as cameraParametersFileKnowledgeBaseUrl().
  QUrl unsupportedCamerasLearnMoreUrl() const override;
  // No such page: empty, with the warning "Unimplemented code.".
  QUrl createTOPSLearnMoreUrl() const override;
  QString applicationIconPath() const override;
  QString companyLogoIconPath() const override;
  QString productIconWithTextPath() const override;
  QString logoPath() const override;
  QString logoTextVerticalPath() const override;
  QString logoTextHorizontalPath() const override;
  QString releaseNotesText() const override;
  QUrl releaseNotesUrl() const override;
  QString releaseNotesVersion() const override;
};
