/*
 * Holds the installed edition and supplies what editions share: empty defaults for optional links,
 * the staging switch, the new-version text and the identity record. Concrete editions override the
 * getters, and identity() calls them virtually and copies the results for shared code. The staging
 * choice is read from borrowed settings, so useSettings() has to run before a staging address can
 * be given out.
 */
#include "application/desktop_quillon_assembly/entities/Product.h"

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/detail/BuildSettings.h"
#include "application/desktop_quillon_assembly/entities/detail/EditionUrls.h"

// Outside any namespace, as Q_INIT_RESOURCE requires: the icons and logos
// live in this static library, which nothing else would pull in.
static void initEditionImages() { Q_INIT_RESOURCE(editionimages); }

namespace {

// Built on first use, so instance() may be called at any point of start-up and gives null until
// something is stored. It returns a reference because setInstance() replaces the content.
std::unique_ptr<Product>& installed() {
  static std::unique_ptr<Product> product;
  return product;
}

}  // namespace

// Registers the images before a derived constructor body runs, so an edition's ":/images" paths
// resolve once it exists.
Product::Product(QObject* parent) : QObject(parent) { initEditionImages(); }

Product::~Product() = default;

Product* Product::instance() { return installed().get(); }

// Pointers taken earlier from instance() dangle after a replacement. Settings and new-version text
// belong to the object and are not carried over. The holder owns the edition, so no QObject parent
// may delete it as well.
void Product::setInstance(std::unique_ptr<Product> product) { installed() = std::move(product); }

QString Product::displayVersionString() const {
  // One substitution: a "%" in either text is not read as a placeholder.
  return QStringLiteral("%1 (%2)").arg(edition::buildVersion().toString(),
                                       QString::fromLatin1(application::build::kCommitIdentifier));
}

QString Product::defaultOrganizationName() { return QStringLiteral("Velmora"); }

QString Product::defaultOrganizationDomain() {
  return QString::fromUtf8(application::build::kOrganizationDomain);
}

// The local alias is needed because a plain `edition` means the global namespace here, while
// page() and onHost() are in application::edition.
QUrl Product::velmoraResetPasswordUrl() const {
  namespace edition = application::edition;
  const QString host =
      useStagingServers() ? QString::fromUtf8(application::build::kCloudStagingHost) : QString();
  return edition::onHost(edition::page(application::build::kCloudResetPasswordUrl), host);
}

QUrl Product::videoTutorialsUrl() const { return {}; }
QUrl Product::webinarUrl() const { return {}; }
QUrl Product::versionUpdateDownloadUrl() const { return {}; }
QUrl Product::indexGeneratorHelpUrl() const { return {}; }
QUrl Product::radiometricCorrectionTypeHelpLearnMoreUrl() const { return {}; }
QUrl Product::shareToCloudDemoUrl() const { return {}; }
QUrl Product::satelliteImagesDemoLearnMoreUrl() const { return {}; }
QUrl Product::imageImportLearnMoreUrl() const { return {}; }
QUrl Product::dataSyncKnowledgeBaseUrl() const { return {}; }
QUrl Product::myJohnDeereBoundaryExportLearnMoreUrl() const { return {}; }
QUrl Product::noBoundariesAtExportLearnMoreUrl() const { return {}; }
QUrl Product::zonationFormatSelectionLearnMoreUrl() const { return {}; }
QUrl Product::annotationForTrialPlotsLearnMoreUrl() const { return {}; }
QUrl Product::advanceLayerVisualizationLearnMoreUrl() const { return {}; }
QUrl Product::exportToShapefileLearnMoreUrl() const { return {}; }
QString Product::companyLogoIconPath() const { return {}; }
QString Product::productIconWithTextPath() const { return {}; }
QUrl Product::noteDataSyncUpdate() const { return {}; }

// An edition that does not override this and productCode() signs up and looks for releases as
// Quillon.
QString Product::signUpFlow() const { return QStringLiteral("quillon"); }

QString Product::productCode() const { return QStringLiteral("velmora-quillon-desktop"); }

bool Product::useStagingServers() const {
  return m_settings != nullptr && m_settings->useStagingServers();
}

void Product::setAvailableNewVersion(const QString& version) {
  if (version == m_availableNewVersion) return;
  // Stored before the signal, so a slot that reads availableNewVersion() sees the new text.
  // Setting "1.5.2" twice in a row emits once.
  m_availableNewVersion = version;
  emit availableNewVersionChanged();
}

// A copy taken at the time of the call. It must not be called from a Product constructor, where
// the pure getters have no override yet.
edition::Identity Product::identity() const {
  edition::Identity identity;
  identity.name = name();
  identity.projectFileSuffix = projectFileSuffix();
  identity.clientId = clientId();
  identity.productCode = productCode();
  identity.signUpFlow = signUpFlow();
  identity.iconWithTextPath = productIconWithTextPath();
  identity.versionUpdateDownloadUrl = versionUpdateDownloadUrl();
  identity.unsupportedCamerasLearnMoreUrl = unsupportedCamerasLearnMoreUrl();
  identity.errorStitchingLearnMoreUrl = errorStitchingLearnMoreUrl();
  identity.shareToCloudDemoUrl = shareToCloudDemoUrl();
  identity.contactSupportUrl = contactSupportUrl();
  return identity;
}
