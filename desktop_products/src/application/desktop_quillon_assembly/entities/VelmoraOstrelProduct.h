#pragma once

#include "application/desktop_quillon_assembly/entities/Product.h"

// The agriculture edition: "VelmoraOstrel", project files ".ost". It links
// to no web pages of its own; only the shared password-reset page of the
// cloud account service is offered.
class VelmoraOstrelProduct : public Product {
  Q_OBJECT

 public:
  // This edition's capabilities, which test editions standing in for it take too.
  static const edition::Capabilities& capabilityTable();

  explicit VelmoraOstrelProduct(QObject* parent = nullptr);

  QString name() const override;
  application::ProductId productId() const override;
  const edition::Capabilities& capabilities() const override;
  QString projectFileSuffix() const override;
  QString companyName() const override;
  QString clientId() const override;
  QByteArray versionHttpHeaderKey() const override;
  QUrl knowledgeBaseUrl() const override;
  QUrl privacyPolicyUrl() const override;
  QUrl eulaUrl() const override;
  QUrl contactSupportUrl() const override;
  QUrl faqUrl() const override;
  QUrl signUpUrl() const override;
  QUrl resetPasswordUrl() const override;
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
  QUrl unsupportedCamerasLearnMoreUrl() const override;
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
  QString signUpFlow() const override;
  QString productCode() const override;
};
