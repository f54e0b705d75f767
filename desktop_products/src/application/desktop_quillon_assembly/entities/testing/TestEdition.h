#pragma once

#include <memory>

#include "application/desktop_quillon_assembly/entities/Product.h"
#include "application/desktop_quillon_assembly/entities/VelmoraOstrelProduct.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"

namespace application::testing {

// The capabilities of the edition `id` names, for tests to hand to the code
// they run as that edition.
inline const edition::Capabilities& capabilitiesOf(ProductId id) {
  return id == ProductId::VELMORAOSTREL ? VelmoraOstrelProduct::capabilityTable()
                                        : VelmoraQuillonProduct::capabilityTable();
}

// An edition object for tests of the modules that read the installed edition
// (the settings store's name, the lock file), and of the notices, which are
// handed its capabilities and identity. The product name is that of the
// emergency-response edition unless a test names another; project files end
// in ".qln" and every link is empty unless a test sets it. Its capabilities
// are those of the edition its id names.
// The product name of a test edition unless the test names another.
inline QString testEditionName() { return QStringLiteral("VelmoraQuillon"); }

class TestEdition : public Product {
 public:
  explicit TestEdition(QString name = testEditionName(),
                       ProductId id = ProductId::VELMORAQUILLON)
      : m_name(std::move(name)), m_id(id) {}
  QString name() const override { return m_name; }
  ProductId productId() const override { return m_id; }
  const edition::Capabilities& capabilities() const override { return capabilitiesOf(m_id); }
  QString projectFileSuffix() const override { return projectSuffix; }
  QString companyName() const override { return QStringLiteral("Velmora"); }
  QString clientId() const override { return client; }
  QByteArray versionHttpHeaderKey() const override { return "X-" + m_name.toUpper().toUtf8() + "-VERSION"; }
  QUrl knowledgeBaseUrl() const override { return {}; }
  QUrl privacyPolicyUrl() const override { return {}; }
  QUrl eulaUrl() const override { return {}; }
  QUrl contactSupportUrl() const override { return contactSupport; }
  QUrl faqUrl() const override { return {}; }
  QUrl signUpUrl() const override { return {}; }
  QUrl resetPasswordUrl() const override { return {}; }
  QUrl versionUpdateDownloadUrl() const override { return versionUpdateDownload; }
  QUrl shareToCloudDemoUrl() const override { return shareToCloudDemo; }
  QUrl communityUrl() const override { return {}; }
  QUrl processingSettingsKnowledgeBaseUrl() const override { return {}; }
  QUrl exampleDatasetUrl() const override { return {}; }
  QUrl cameraParametersFileKnowledgeBaseUrl() const override { return {}; }
  QUrl basemapsKnowledgeBaseLearnMoreUrl() const override { return {}; }
  QUrl exportLayersUrl() const override { return {}; }
  QUrl exportOutputsUrl(localization::Language) const override { return {}; }
  QUrl contactUrl() const override { return {}; }
  QUrl customizePDFReportLearnMoreUrl() const override { return {}; }
  QUrl errorStitchingLearnMoreUrl() const override { return errorStitchingLearnMore; }
  QUrl unsupportedCamerasLearnMoreUrl() const override { return unsupportedCamerasLearnMore; }
  QUrl createTOPSLearnMoreUrl() const override { return {}; }
  QString applicationIconPath() const override { return {}; }
  QString productIconWithTextPath() const override { return productIconWithText; }
  QString logoPath() const override { return {}; }
  QString logoTextVerticalPath() const override { return {}; }
  QString logoTextHorizontalPath() const override { return {}; }
  QString releaseNotesText() const override { return {}; }
  QUrl releaseNotesUrl() const override { return {}; }
  QString releaseNotesVersion() const override { return edition::buildVersion().toString(); }

  QString projectSuffix = QStringLiteral(".qln");
  QString client;
  QUrl errorStitchingLearnMore;
  QUrl shareToCloudDemo;
  QUrl contactSupport;
  QUrl unsupportedCamerasLearnMore;
  QUrl versionUpdateDownload;
  QString productIconWithText;

 private:
  QString m_name;
  ProductId m_id;
};

inline void installTestEdition() { Product::setInstance(std::make_unique<TestEdition>()); }

}  // namespace application::testing
