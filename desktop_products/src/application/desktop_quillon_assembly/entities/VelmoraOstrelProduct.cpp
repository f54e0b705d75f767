/*
 * Defines the Ostrel edition as fixed answers: literals for names, suffix and image paths, one
 * build setting for the client id, and a capability table built once. Most links are empty, and
 * the password-reset page comes from the base class, which also applies the staging switch. The
 * base identity() gathers several of these answers for shared code, so a change to a getter here
 * reaches the services without further wiring.
 */
#include "application/desktop_quillon_assembly/entities/VelmoraOstrelProduct.h"

#include "Common/utils/Log.h"
#include "application/desktop_quillon_assembly/entities/detail/BuildSettings.h"

using quarn::log::LogLevel;

VelmoraOstrelProduct::VelmoraOstrelProduct(QObject* parent) : Product(parent) {
  QUARN_LOG(LogLevel::DEBUG) << "Creating product: VelmoraOstrel";
}

QString VelmoraOstrelProduct::name() const { return QStringLiteral("VelmoraOstrel"); }

application::ProductId VelmoraOstrelProduct::productId() const {
  return application::ProductId::VELMORAOSTREL;
}

// Static, so the table can be read without constructing an edition. The reference stays valid
// until the process exits.
const edition::Capabilities& VelmoraOstrelProduct::capabilityTable() {
  // The lambda runs once, on the first call, which lets the table be const although it is filled
  // field by field. A field not assigned here keeps the value edition::Capabilities starts with,
  // so a new capability needs a line both here and in the Quillon table.
  static const edition::Capabilities kTable = [] {
    edition::Capabilities c;
    // Each field set here has a different value in the Quillon table: this one is false here and
    // true there, for example. Code that branches on a capability therefore takes the other path
    // in the other edition.
    c.mapWording = false;
    c.annotationsOnOrthomosaicOnly = false;
    c.annotationDetails = true;
    c.annotationsShownByViewToggle = false;
    c.markerEditing = false;
    c.pdfReport = edition::PdfReport::LAYER_ANALYSIS;
    c.reportAnnotationsByColour = true;
    c.exportStartsFromSelectedLayer = true;
    c.usngGrid = false;
    c.elevationColorMode = application::ColorMode::TURBO;
    c.scanAcceptsTiff = true;
    c.orthoMegapixelCapOn = true;
    c.processingSettingsAfterFirstScan = true;
    c.projectsMadeByImport = false;
    c.geoTiffOrthomosaicTypedAtOnce = false;
    c.compareStartsWithElevation = false;
    c.compareLabelsLayers = true;
    c.fieldBoundaries = true;
    c.managementZones = true;
    c.customIndexFormulas = true;
    c.legendMarksUserSetRange = true;
    c.projectGroups = true;
    c.dashboardNewProjectCard = true;
    c.fieldAreaUnits = true;
    return c;
  }();
  return kTable;
}

// Virtual access to the same table, for callers that hold only the installed edition.
const edition::Capabilities& VelmoraOstrelProduct::capabilities() const {
  return capabilityTable();
}

// The dot is part of the value, so callers append it to a base name as it is: "field" becomes
// "field.ost".
QString VelmoraOstrelProduct::projectFileSuffix() const { return QStringLiteral(".ost"); }

QString VelmoraOstrelProduct::companyName() const { return QStringLiteral("Velmora"); }

QString VelmoraOstrelProduct::clientId() const {
  return QString::fromUtf8(application::build::kOstrelClientId);
}

QByteArray VelmoraOstrelProduct::versionHttpHeaderKey() const {
  return QByteArrayLiteral("X-VELMORAOSTREL-VERSION");
}

// The getters in this group are pure in Product, so each needs a definition even without a page;
// leaving one out would make the class abstract. Through identity(), shared code gets empty
// support, camera and stitching links, and must cope with an empty QUrl.
QUrl VelmoraOstrelProduct::knowledgeBaseUrl() const { return {}; }
QUrl VelmoraOstrelProduct::privacyPolicyUrl() const { return {}; }
QUrl VelmoraOstrelProduct::eulaUrl() const { return {}; }
QUrl VelmoraOstrelProduct::contactSupportUrl() const { return {}; }
QUrl VelmoraOstrelProduct::faqUrl() const { return {}; }
QUrl VelmoraOstrelProduct::signUpUrl() const { return {}; }
QUrl VelmoraOstrelProduct::resetPasswordUrl() const { return velmoraResetPasswordUrl(); }
QUrl VelmoraOstrelProduct::communityUrl() const { return {}; }
QUrl VelmoraOstrelProduct::processingSettingsKnowledgeBaseUrl() const { return {}; }
QUrl VelmoraOstrelProduct::exampleDatasetUrl() const { return {}; }
QUrl VelmoraOstrelProduct::cameraParametersFileKnowledgeBaseUrl() const { return {}; }
QUrl VelmoraOstrelProduct::basemapsKnowledgeBaseLearnMoreUrl() const { return {}; }
QUrl VelmoraOstrelProduct::exportLayersUrl() const { return {}; }
// The parameter is unnamed because the answer is empty for every language.
QUrl VelmoraOstrelProduct::exportOutputsUrl(localization::Language) const { return {}; }
QUrl VelmoraOstrelProduct::contactUrl() const { return {}; }
QUrl VelmoraOstrelProduct::customizePDFReportLearnMoreUrl() const { return {}; }
QUrl VelmoraOstrelProduct::errorStitchingLearnMoreUrl() const { return {}; }
QUrl VelmoraOstrelProduct::unsupportedCamerasLearnMoreUrl() const { return {}; }
QUrl VelmoraOstrelProduct::createTOPSLearnMoreUrl() const { return {}; }
QUrl VelmoraOstrelProduct::releaseNotesUrl() const { return {}; }

QString VelmoraOstrelProduct::applicationIconPath() const {
  return QStringLiteral(":/images/VelmoraOstrel_icon.svg");
}

QString VelmoraOstrelProduct::companyLogoIconPath() const {
  return QStringLiteral(":/images/Velmora_company_logo.png");
}

// Goes into identity() as iconWithTextPath. The path is a plain string that the compiler does not
// check, so a renamed image has to be changed here too.
QString VelmoraOstrelProduct::productIconWithTextPath() const {
  return QStringLiteral(":/images/VelmoraOstrel_logo_with_text_vertical_light_cropped.png");
}

QString VelmoraOstrelProduct::logoPath() const {
  return QStringLiteral("qrc:/images/VelmoraOstrel_logo_dark.svg");
}

QString VelmoraOstrelProduct::logoTextVerticalPath() const {
  return QStringLiteral("qrc:/images/VelmoraOstrel_logo_with_text_vertical_dark.svg");
}

QString VelmoraOstrelProduct::logoTextHorizontalPath() const {
  return QStringLiteral("qrc:/images/VelmoraOstrel_logo_with_text_horizontal_dark.svg");
}

// Fixed text, while releaseNotesVersion() follows the build. Raising the build version does not
// change these notes, so a new release needs its own section added here.
QString VelmoraOstrelProduct::releaseNotesText() const {
  return QStringLiteral(
      "<p>Changes in release 1.5.1:</p>"
      "<ul>"
      "<li>[New] Prescription maps can be exported for more field controllers.</li>"
      "<li>[Change] Support for more multispectral drone cameras.</li>"
      "</ul>"
      "<p>Changes in release 1.5.0:</p>"
      "<ul>"
      "<li>[New] Projects can be grouped by farm, client, crop type and variety.</li>"
      "<li>[Change] Zonation of large fields is faster.</li>"
      "</ul>");
}

QString VelmoraOstrelProduct::releaseNotesVersion() const { return edition::buildVersion().toString(); }

// Overrides the base value "quillon"; without it, sign-up requests would carry the other edition's
// flow word.
QString VelmoraOstrelProduct::signUpFlow() const { return QStringLiteral("ostrel"); }

QString VelmoraOstrelProduct::productCode() const {
  return QStringLiteral("velmora-ostrel-desktop");
}
