#pragma once

#include <memory>

#include "application/desktop_quillon_assembly/entities/Product.h"

namespace application::testing {

// An edition object for tests of the modules that read the installed edition
// (the settings store's name, the lock file, the links of notices). The
// product name is that of the emergency-response edition unless a test names
// another; the links are empty unless a test sets them.
class TestEdition : public Product {
 public:
  explicit TestEdition(QString name = QStringLiteral("VelmoraQuillon"),
                       ProductId id = ProductId::VELMORAQUILLON)
      : m_name(std::move(name)), m_id(id) {}
  QString name() const override { return m_name; }
  ProductId productId() const override { return m_id; }
  QUrl errorStitchingLearnMoreUrl() const override { return errorStitchingLearnMore; }
  QUrl shareToCloudDemoUrl() const override { return shareToCloudDemo; }
  QUrl contactSupportUrl() const override { return contactSupport; }
  QUrl unsupportedCamerasLearnMoreUrl() const override { return unsupportedCamerasLearnMore; }
  QUrl versionUpdateDownloadUrl() const override { return versionUpdateDownload; }
  QString productIconWithTextPath() const override { return productIconWithText; }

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
