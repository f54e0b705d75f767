#include "application/desktop_quillon_assembly/entities/Product.h"

namespace {

std::unique_ptr<Product>& installed() {
  static std::unique_ptr<Product> product;
  return product;
}

}  // namespace

Product::Product(QObject* parent) : QObject(parent) {}

Product::~Product() = default;

Product* Product::instance() { return installed().get(); }

void Product::setInstance(std::unique_ptr<Product> product) { installed() = std::move(product); }

bool Product::isVelmoraQuillon() {
  const Product* product = instance();
  return product != nullptr && product->productId() == application::ProductId::VELMORAQUILLON;
}

bool Product::isVelmoraOstrel() {
  const Product* product = instance();
  return product != nullptr && product->productId() == application::ProductId::VELMORAOSTREL;
}

QUrl Product::unsupportedCamerasLearnMoreUrl() const { return {}; }

QString Product::productIconWithTextPath() const { return {}; }

QUrl Product::versionUpdateDownloadUrl() const { return {}; }

QString Product::clientId() const { return QStringLiteral(QUARN_CLOUD_CLIENT_ID); }

QString Product::signUpFlow() const { return QStringLiteral("quillon"); }

QString Product::productCode() const { return QStringLiteral("velmora-quillon-desktop"); }

QString Product::defaultOrganizationName() { return QStringLiteral("Velmora"); }

QString Product::projectFileSuffix() const { return QStringLiteral(".qln"); }

Version Product::version() { return Version::fromVersionString(QStringLiteral("1.5.1")); }

void Product::setAvailableNewVersion(const QString& version) {
  if (version == m_availableNewVersion) return;
  m_availableNewVersion = version;
  emit availableNewVersionChanged();
}
