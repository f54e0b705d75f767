/*
 * Defines the Quillon edition: fixed names and image paths, a capability table built once, and web
 * links that page() makes from this edition's build settings. Sign-up and password reset go a
 * different way, because they also depend on the staging switch held by the base class. The
 * sign-up flow word and the product code are not overridden, so the base values, which name
 * Quillon, apply. The base identity() collects several of these getters for shared code.
 */
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"

#include <QtGlobal>

#include "Common/utils/Log.h"
#include "application/desktop_quillon_assembly/entities/detail/BuildSettings.h"
#include "application/desktop_quillon_assembly/entities/detail/EditionUrls.h"

using quarn::log::LogLevel;

using application::edition::page;
namespace settings = application::build::quillon;

// The base constructor has already run when this line is logged, so the edition images are
// registered by then.
VelmoraQuillonProduct::VelmoraQuillonProduct(QObject* parent) : Product(parent) {
  QUARN_LOG(LogLevel::DEBUG) << "Creating product: VelmoraQuillon";
}

QString VelmoraQuillonProduct::name() const { return QStringLiteral("VelmoraQuillon"); }

application::ProductId VelmoraQuillonProduct::productId() const {
  return application::ProductId::VELMORAQUILLON;
}

// Static, so the table is available without an edition object, and callers may keep the reference
// until the process exits.
const edition::Capabilities& VelmoraQuillonProduct::capabilityTable() {
  // Filled by a lambda that runs on the first call only; the language makes that first run
  // thread-safe. Later calls return the same object, so capabilities cannot change while the
  // process runs.
  static const edition::Capabilities kTable = [] {
    edition::Capabilities c;
    // The fields stand in the same order as in the Ostrel table, and each has a different value
    // there. Keeping the order makes the two lists easy to compare when a capability is added; a
    // field left out here silently keeps its initial value.
    c.mapWording = true;
    c.annotationsOnOrthomosaicOnly = true;
    c.annotationDetails = false;
    c.annotationsShownByViewToggle = true;
    c.markerEditing = true;
    c.pdfReport = edition::PdfReport::MAP_BRIEF;
    c.reportAnnotationsByColour = false;
    c.exportStartsFromSelectedLayer = false;
    c.usngGrid = true;
    c.elevationColorMode = application::ColorMode::GRAYSCALE;
    c.scanAcceptsTiff = false;
    c.orthoMegapixelCapOn = false;
    c.processingSettingsAfterFirstScan = false;
    c.projectsMadeByImport = true;
    c.geoTiffOrthomosaicTypedAtOnce = true;
    c.compareStartsWithElevation = true;
    c.compareLabelsLayers = false;
    c.fieldBoundaries = false;
    c.managementZones = false;
    c.customIndexFormulas = false;
    c.legendMarksUserSetRange = false;
    c.projectGroups = false;
    c.dashboardNewProjectCard = false;
    c.fieldAreaUnits = false;
    return c;
  }();
  return kTable;
}

// Overrides the virtual getter with the static table, so a caller with only the base pointer and a
// caller of capabilityTable() read the same object.
const edition::Capabilities& VelmoraQuillonProduct::capabilities() const {
  return capabilityTable();
}

QString VelmoraQuillonProduct::projectFileSuffix() const { return QStringLiteral(".qln"); }

QString VelmoraQuillonProduct::companyName() const { return QStringLiteral("Velmora"); }

// The id comes from a different build setting than the Ostrel one, so the two editions can be
// registered separately with the token service.
QString VelmoraQuillonProduct::clientId() const {
  return QString::fromUtf8(application::build::kQuillonClientId);
}

QByteArray VelmoraQuillonProduct::versionHttpHeaderKey() const {
  return QByteArrayLiteral("X-VELMORAQUILLON-VERSION");
}

// This link and webinarUrl() are optional: Product gives an empty QUrl for them, and only this
// edition overrides them with build settings.
QUrl VelmoraQuillonProduct::videoTutorialsUrl() const { return page(settings::kVideoTutorialsUrl); }
QUrl VelmoraQuillonProduct::webinarUrl() const { return page(settings::kWebinarUrl); }
QUrl VelmoraQuillonProduct::knowledgeBaseUrl() const { return page(settings::kKnowledgeBaseUrl); }
QUrl VelmoraQuillonProduct::privacyPolicyUrl() const { return page(settings::kPrivacyPolicyUrl); }
QUrl VelmoraQuillonProduct::eulaUrl() const { return page(settings::kEulaUrl); }
QUrl VelmoraQuillonProduct::contactSupportUrl() const { return page(settings::kContactSupportUrl); }
QUrl VelmoraQuillonProduct::faqUrl() const { return page(settings::kFaqUrl); }

// Built from two values of the base class: the flow word, here "quillon", and the staging switch.
// The switch is read on each call, so before useSettings() the result is the production page.
QUrl VelmoraQuillonProduct::signUpUrl() const {
  return application::edition::signUpPage(signUpFlow(), useStagingServers());
}

// Pure in Product, so the edition has to choose a page explicitly; both editions choose the shared
// one.
QUrl VelmoraQuillonProduct::resetPasswordUrl() const { return velmoraResetPasswordUrl(); }

// Also copied into identity(), as is shareToCloudDemoUrl(). Without these overrides shared code
// would get the empty base values.
QUrl VelmoraQuillonProduct::versionUpdateDownloadUrl() const {
  return page(settings::kVersionUpdateDownloadUrl);
}

QUrl VelmoraQuillonProduct::shareToCloudDemoUrl() const {
  return page(settings::kShareToCloudDemoUrl);
}

QUrl VelmoraQuillonProduct::communityUrl() const { return page(settings::kCommunityUrl); }

QUrl VelmoraQuillonProduct::processingSettingsKnowledgeBaseUrl() const {
  return page(settings::kProcessingSettingsUrl);
}

QUrl VelmoraQuillonProduct::exampleDatasetUrl() const { return page(settings::kExampleDatasetUrl); }

QUrl VelmoraQuillonProduct::cameraParametersFileKnowledgeBaseUrl() const {
  return page(settings::kCameraParametersFileUrl);
}

QUrl VelmoraQuillonProduct::basemapsKnowledgeBaseLearnMoreUrl() const {
  return page(settings::kBasemapsUrl);
}

QUrl VelmoraQuillonProduct::exportLayersUrl() const { return page(settings::kExportLayersUrl); }

QUrl VelmoraQuillonProduct::exportOutputsUrl(localization::Language language) const {
  using localization::Language;
  // Only the setting is chosen here. DE_DE gives kProductPageDeUrl, and a language without a case
  // gives kProductPageUrl. There is no second attempt: if the build leaves the German setting
  // empty, the general page is not used in its place.
  switch (language) {
    case Language::DE_DE: return page(settings::kProductPageDeUrl);
    case Language::ES_ES: return page(settings::kProductPageEsUrl);
    case Language::JA_JP: return page(settings::kProductPageJaUrl);
    case Language::FR_FR: return page(settings::kProductPageFrUrl);
    case Language::RU_RU: return page(settings::kProductPageRuUrl);
    default: return page(settings::kProductPageUrl);
  }
}

QUrl VelmoraQuillonProduct::contactUrl() const { return page(settings::kContactUrl); }

QUrl VelmoraQuillonProduct::customizePDFReportLearnMoreUrl() const {
  return page(settings::kCustomizePdfReportUrl);
}

QUrl VelmoraQuillonProduct::errorStitchingLearnMoreUrl() const {
  return page(settings::kErrorStitchingUrl);
}

// Calls the other getter instead of naming the setting again, so the two links cannot drift apart.
// A subclass that overrides the camera-parameters page changes this link as well.
QUrl VelmoraQuillonProduct::unsupportedCamerasLearnMoreUrl() const {
  return cameraParametersFileKnowledgeBaseUrl();
}

QUrl VelmoraQuillonProduct::createTOPSLearnMoreUrl() const {
  qWarning("Unimplemented code.");
  return {};
}

QString VelmoraQuillonProduct::applicationIconPath() const {
  return QStringLiteral(":/images/VelmoraQuillon_icon.svg");
}

QString VelmoraQuillonProduct::companyLogoIconPath() const {
  return QStringLiteral(":/images/Velmora_company_logo.png");
}

// Passed on through identity() as iconWithTextPath, hence the ":/" form that native code can open;
// a "qrc:/" URL would not work as a file path there.
QString VelmoraQuillonProduct::productIconWithTextPath() const {
  return QStringLiteral(":/images/VelmoraQuillon_logo_with_text_vertical_light_cropped.png");
}

// This and the two logo paths below take the "qrc:/" form for QML. The names are checked only when
// an image is loaded, so a renamed file shows up as a missing picture, not as a build error.
QString VelmoraQuillonProduct::logoPath() const {
  return QStringLiteral("qrc:/images/VelmoraQuillon_logo_dark.svg");
}

QString VelmoraQuillonProduct::logoTextVerticalPath() const {
  return QStringLiteral("qrc:/images/VelmoraQuillon_logo_with_text_vertical_dark.svg");
}

QString VelmoraQuillonProduct::logoTextHorizontalPath() const {
  return QStringLiteral("qrc:/images/VelmoraQuillon_logo_with_text_horizontal_dark.svg");
}

// Adjacent literals are joined into one string at compile time, so spaces at the breaks matter:
// the one after "opening" keeps it apart from "before".
QString VelmoraQuillonProduct::releaseNotesText() const {
  return QStringLiteral(
      "<p>Changes in release 1.5.1:</p>"
      "<ul>"
      "<li>[New] Exported PDF reports can carry your own contact details and logo.</li>"
      "<li>[Change] Projects stored on a full disk are no longer offered for opening "
      "before space is freed.</li>"
      "<li>[Change] Support for more thermal drone cameras.</li>"
      "</ul>"
      "<p>Changes in release 1.5.0:</p>"
      "<ul>"
      "<li>[New] Maps can be shared to the cloud and their share history reviewed.</li>"
      "<li>[New] US National Grid coordinates are shown on the map.</li>"
      "<li>[Change] Faster opening of large orthomosaics.</li>"
      "</ul>");
}

QUrl VelmoraQuillonProduct::releaseNotesUrl() const { return page(settings::kReleaseNotesUrl); }

// Taken from the build, not from the text above. When the version goes from 1.5.1 to 1.5.2 this
// value changes by itself, but releaseNotesText() has to be edited by hand.
QString VelmoraQuillonProduct::releaseNotesVersion() const { return edition::buildVersion().toString(); }
