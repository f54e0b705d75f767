/*
 * These tests run the two real editions through one table of expected values and compare what C++
 * callers get with what QML gets through the meta-object system. Most tests build an edition
 * directly; the first one installs it as the product instance, which the fixture clears
 * afterwards. Two tables drive the loops: one lists the editions, the other pairs each QML
 * capability name with the field it must read. The last two tests use fixed addresses to check the
 * URL helpers without any build setting.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <utility>

#include "Common/utils/testing/LogCapture.h"
#include "application/desktop_quillon_assembly/entities/VelmoraOstrelProduct.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"
#include "application/desktop_quillon_assembly/entities/detail/EditionUrls.h"
#include "domain/core/edition/QmlCapabilities.h"

namespace {

using application::ProductId;
using localization::Language;

// One row of expectations for an edition. It holds a factory rather than an object, so each test
// that loops over the table gets a newly built edition and no state passes from one test to the
// next.
struct EditionCase {
  std::function<std::unique_ptr<Product>()> make;
  const char* name;
  ProductId id;
  const char* suffix;
  const char* header;
};

// The header is "X-", the name in upper case and "-VERSION", so "VelmoraOstrel" gives
// "X-VELMORAOSTREL-VERSION". A new row is picked up by every loop over this table, including the
// checks for icons and release notes.
const EditionCase kEditions[] = {
    {[] { return std::make_unique<VelmoraQuillonProduct>(); }, "VelmoraQuillon",
     ProductId::VELMORAQUILLON, ".qln", "X-VELMORAQUILLON-VERSION"},
    {[] { return std::make_unique<VelmoraOstrelProduct>(); }, "VelmoraOstrel",
     ProductId::VELMORAOSTREL, ".ost", "X-VELMORAOSTREL-VERSION"}};

class EditionsTest : public ::testing::Test {
 protected:
  // The instance is global to the process, so an edition left installed would be visible to the
  // next test.
  void TearDown() override { Product::setInstance(nullptr); }
};

// A resource path in either form ("qrc:/x" for QML, ":/x" for native code).
QString resourceFile(const QString& path) {
  // Dropping three characters keeps the colon: "qrc:/images/a.svg" becomes ":/images/a.svg", the
  // form that QFile and the classes built on it can open. A path already in that form is returned
  // unchanged.
  return path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path;
}

TEST_F(EditionsTest, eachEditionNamesItselfAndIsTheInstalledOne) {
  for (const EditionCase& c : kEditions) {
    SCOPED_TRACE(c.name);
    // Installing the second edition replaces the first, so the reference taken below is used only
    // within its own pass of the loop.
    Product::setInstance(c.make());
    const Product& edition = *Product::instance();
    EXPECT_EQ(edition.name(), c.name);
    EXPECT_EQ(edition.productId(), c.id);
    EXPECT_EQ(edition.projectFileSuffix(), c.suffix);
    EXPECT_EQ(edition.companyName(), "Velmora");
    EXPECT_EQ(edition.versionHttpHeaderKey(), c.header);
    EXPECT_EQ(edition.identity().name, c.name);
    // The release is written out as a literal here and in the display version and release notes
    // tests, so a new release number means changing all of them together.
    EXPECT_EQ(edition.releaseNotesVersion(), "1.5.1");
  }
}

TEST_F(EditionsTest, creatingAnEditionIsLogged) {
  // The capture has to exist before the editions are built, because their constructors write the
  // lines. The whole list is compared, so an additional debug line or a different order of
  // construction fails the test too.
  quarn::testing::LogCapture log(quarn::log::LogLevel::DEBUG);
  VelmoraQuillonProduct quillon;
  VelmoraOstrelProduct ostrel;
  EXPECT_EQ(log.texts(quarn::log::LogLevel::DEBUG),
            std::vector<std::string>({"DEBUG: Creating product: VelmoraQuillon\n",
                                      "DEBUG: Creating product: VelmoraOstrel\n"}));
}

TEST_F(EditionsTest, displayVersionIsTheReleaseAndTheCommit) {
  VelmoraQuillonProduct edition;
  EXPECT_EQ(edition::buildVersion().toString(), "1.5.1");
  // The anchors make the form cover the whole string: "1.5.1 (0a1b2c3d4e)" matches, while a commit
  // of nine digits, upper-case digits or any trailing text does not.
  const QRegularExpression form(QStringLiteral("^1\\.5\\.1 \\([0-9a-f]{10}\\)$"));
  EXPECT_TRUE(form.match(edition.displayVersionString()).hasMatch())
      << edition.displayVersionString().toStdString();
}

TEST_F(EditionsTest, iconsAndLogosAreResourcesThatDraw) {
  for (const EditionCase& c : kEditions) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Product> edition = c.make();
    // File names are derived from the edition's name, so for "VelmoraQuillon" this expects
    // ":/images/VelmoraQuillon_icon.svg". Renaming an edition therefore means renaming its images
    // as well.
    EXPECT_EQ(edition->applicationIconPath(), QStringLiteral(":/images/%1_icon.svg").arg(c.name));
    EXPECT_EQ(edition->logoPath(), QStringLiteral("qrc:/images/%1_logo_dark.svg").arg(c.name));
    EXPECT_EQ(edition->logoTextVerticalPath(),
              QStringLiteral("qrc:/images/%1_logo_with_text_vertical_dark.svg").arg(c.name));
    EXPECT_EQ(edition->logoTextHorizontalPath(),
              QStringLiteral("qrc:/images/%1_logo_with_text_horizontal_dark.svg").arg(c.name));
    EXPECT_EQ(edition->productIconWithTextPath(),
              QStringLiteral(":/images/%1_logo_with_text_vertical_light_cropped.png").arg(c.name));
    EXPECT_EQ(edition->companyLogoIconPath(), ":/images/Velmora_company_logo.png");

    for (const QString& svg : {edition->applicationIconPath(), edition->logoPath(),
                               edition->logoTextVerticalPath(), edition->logoTextHorizontalPath()}) {
      SCOPED_TRACE(svg.toStdString());
      // The renderer takes a file name and not a URL, so the "qrc:" form that QML uses has to be
      // converted first.
      QSvgRenderer renderer(resourceFile(svg));
      EXPECT_TRUE(renderer.isValid());
      // A document can parse and still have no size to draw at, which validity alone would not
      // show.
      EXPECT_FALSE(renderer.defaultSize().isEmpty());
    }
    for (const QString& png : {edition->productIconWithTextPath(), edition->companyLogoIconPath()}) {
      SCOPED_TRACE(png.toStdString());
      // Both paths were checked above to start with ":/", so they can be loaded without
      // conversion. A missing or undecodable file gives a null image.
      EXPECT_FALSE(QImage(png).isNull());
    }
  }
}

TEST_F(EditionsTest, releaseNotesListTheReleaseThenItsMinorRelease) {
  for (const EditionCase& c : kEditions) {
    SCOPED_TRACE(c.name);
    const QString notes = c.make()->releaseNotesText();
    const int current = notes.indexOf(QLatin1String("Changes in release 1.5.1:"));
    const int minor = notes.indexOf(QLatin1String("Changes in release 1.5.0:"));
    // These are assertions rather than expectations because the positions are used to cut the text
    // below: a heading that is not found gives -1. A failure here ends the whole test, so the
    // editions after it are not checked.
    ASSERT_GE(current, 0);
    ASSERT_GT(minor, current);
    // The first section runs from the current release's heading up to the minor release's heading,
    // and the second from there to the end. With headings at 10 and 200, the first is the 190
    // characters from position 10.
    for (const QString& section : {notes.mid(current, minor - current), notes.mid(minor)}) {
      const int list = section.indexOf(QLatin1String("<ul>"));
      ASSERT_GE(list, 0);
      EXPECT_GT(section.indexOf(QLatin1String("</ul>")), list);
      // The text of an item may not contain another tag: an item with a nested element does not
      // match, so it is neither checked nor counted.
      const QRegularExpression item(QStringLiteral("<li>([^<]*)</li>"));
      int items = 0;
      for (auto it = item.globalMatch(section); it.hasNext(); ++items) {
        const QString text = it.next().captured(1);
        EXPECT_TRUE(text.startsWith(QLatin1String("[New] ")) ||
                    text.startsWith(QLatin1String("[Change] ")))
            << text.toStdString();
      }
      // Without this count, a list in which no item matched would pass, since the loop body would
      // never have run.
      EXPECT_GT(items, 0);
    }
  }
}

TEST_F(EditionsTest, productPagesFallBackToEnglish) {
  VelmoraQuillonProduct edition;
  // The English page is read from the edition itself, so the test pins the fallback and not the
  // address.
  const QUrl english = edition.exportOutputsUrl(Language::EN_US);
  for (Language language : {Language::NONE, Language::PL_PL, Language::PT_BR, Language::ZH_CN,
                            Language::KO_KR, Language::IT_IT, Language::UK_UA,
                            static_cast<Language>(99)}) {
    SCOPED_TRACE(static_cast<int>(language));
    EXPECT_EQ(edition.exportOutputsUrl(language), english);
  }
  // QML calls it on the object the facade exposes.
  QUrl fromMeta;
  // The call is looked up by name and by the argument type as spelled here, so the qualified enum
  // name has to agree with the one in the method's declaration. It returns false when no such
  // invokable method exists, and the assertion then stops the test before the result is compared.
  ASSERT_TRUE(QMetaObject::invokeMethod(&edition, "exportOutputsUrl", Q_RETURN_ARG(QUrl, fromMeta),
                                        Q_ARG(localization::Language, Language::PL_PL)));
  EXPECT_EQ(fromMeta, english);
}

TEST_F(EditionsTest, pagesTheEditionLacksAreEmpty) {
  VelmoraQuillonProduct quillon;
  // This page is not empty by requirement; it has to be the same address as the page on camera
  // parameter files.
  EXPECT_EQ(quillon.unsupportedCamerasLearnMoreUrl(), quillon.cameraParametersFileKnowledgeBaseUrl());
  for (const QUrl& url :
       {quillon.indexGeneratorHelpUrl(), quillon.radiometricCorrectionTypeHelpLearnMoreUrl(),
        quillon.satelliteImagesDemoLearnMoreUrl(), quillon.imageImportLearnMoreUrl(),
        quillon.dataSyncKnowledgeBaseUrl(), quillon.myJohnDeereBoundaryExportLearnMoreUrl(),
        quillon.noBoundariesAtExportLearnMoreUrl(), quillon.zonationFormatSelectionLearnMoreUrl(),
        quillon.annotationForTrialPlotsLearnMoreUrl(),
        quillon.advanceLayerVisualizationLearnMoreUrl(), quillon.exportToShapefileLearnMoreUrl(),
        quillon.noteDataSyncUpdate()}) {
    EXPECT_TRUE(url.isEmpty()) << url.toString().toStdString();
  }

  // The agriculture edition links to none of the edition pages.
  VelmoraOstrelProduct ostrel;
  const QMetaObject* meta = ostrel.metaObject();
  for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
    const QMetaProperty property = meta->property(i);
    // Text, number and enum properties are passed over, and so is the password page, which is
    // compared between the two editions at the end of this test.
    if (property.type() != QVariant::Url || QLatin1String(property.name()) == "resetPasswordUrl")
      continue;
    EXPECT_TRUE(property.read(&ostrel).toUrl().isEmpty()) << property.name();
  }
  // This page takes a language, so it is not a property and the loop above cannot reach it.
  EXPECT_TRUE(ostrel.exportOutputsUrl(Language::DE_DE).isEmpty());
  // Both editions reset passwords on the one account service.
  EXPECT_EQ(ostrel.resetPasswordUrl(), quillon.resetPasswordUrl());
}

TEST_F(EditionsTest, theTopsPageIsUnimplementedAndSaysSo) {
  // A message handler is a plain function pointer, so the lambda cannot capture anything and the
  // list has to be static. It is cleared first because a static keeps its content when the test is
  // repeated in the same process.
  static QStringList warnings;
  warnings.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        // Only warnings logged without a category of their own are collected, so a warning from a
        // named Qt category does not upset the exact comparison below.
        if (type == QtWarningMsg && QLatin1String(context.category) == "default") warnings << text;
      });
  VelmoraQuillonProduct edition;
  EXPECT_TRUE(edition.createTOPSLearnMoreUrl().isEmpty());
  // The second call shows that the warning comes with each call and not just the first, hence the
  // two equal entries expected below.
  EXPECT_TRUE(edition.createTOPSLearnMoreUrl().isEmpty());
  // The handler is process-wide, so the previous one is put back before the test ends; otherwise
  // later tests would have their messages swallowed.
  qInstallMessageHandler(previous);
  EXPECT_EQ(warnings, QStringList({"Unimplemented code.", "Unimplemented code."}));
}

// The capabilities QML reads, each with the field it must read: the pages
// that differ between the editions take them by these names, from
// edition::QmlCapabilities, in this order.
const std::pair<const char*, bool edition::Capabilities::*> kQmlCapabilities[] = {
    {"mapWording", &edition::Capabilities::mapWording},
    {"annotationDetails", &edition::Capabilities::annotationDetails},
    {"annotationsOnOrthomosaicOnly", &edition::Capabilities::annotationsOnOrthomosaicOnly},
    {"reportAnnotationsByColour", &edition::Capabilities::reportAnnotationsByColour},
    {"exportStartsFromSelectedLayer", &edition::Capabilities::exportStartsFromSelectedLayer},
    {"usngGrid", &edition::Capabilities::usngGrid},
    {"scanAcceptsTiff", &edition::Capabilities::scanAcceptsTiff},
    {"fieldBoundaries", &edition::Capabilities::fieldBoundaries},
    {"managementZones", &edition::Capabilities::managementZones},
    {"customIndexFormulas", &edition::Capabilities::customIndexFormulas},
    {"legendMarksUserSetRange", &edition::Capabilities::legendMarksUserSetRange},
    {"projectGroups", &edition::Capabilities::projectGroups},
    {"dashboardNewProjectCard", &edition::Capabilities::dashboardNewProjectCard}};

// The names are compared as an ordered list, so adding, removing or moving a property of Product
// means making the same change here. Apart from the names, the test requires that no property can
// be written from QML, and that a property is either constant or announces its changes.
TEST_F(EditionsTest, qmlSeesEveryGetterAsAReadOnlyProperty) {
  const QStringList getters = {"name",
                               "productId",
                               "projectFileSuffix",
                               "companyName",
                               "videoTutorialsUrl",
                               "webinarUrl",
                               "knowledgeBaseUrl",
                               "privacyPolicyUrl",
                               "eulaUrl",
                               "contactSupportUrl",
                               "faqUrl",
                               "signUpUrl",
                               "resetPasswordUrl",
                               "versionUpdateDownloadUrl",
                               "indexGeneratorHelpUrl",
                               "radiometricCorrectionTypeHelpLearnMoreUrl",
                               "shareToCloudDemoUrl",
                               "satelliteImagesDemoLearnMoreUrl",
                               "imageImportLearnMoreUrl",
                               "communityUrl",
                               "processingSettingsKnowledgeBaseUrl",
                               "dataSyncKnowledgeBaseUrl",
                               "exampleDatasetUrl",
                               "cameraParametersFileKnowledgeBaseUrl",
                               "basemapsKnowledgeBaseLearnMoreUrl",
                               "customizePDFReportLearnMoreUrl",
                               "exportLayersUrl",
                               "myJohnDeereBoundaryExportLearnMoreUrl",
                               "noBoundariesAtExportLearnMoreUrl",
                               "zonationFormatSelectionLearnMoreUrl",
                               "annotationForTrialPlotsLearnMoreUrl",
                               "advanceLayerVisualizationLearnMoreUrl",
                               "exportToShapefileLearnMoreUrl",
                               "createTOPSLearnMoreUrl",
                               "availableNewVersion",
                               "releaseNotesText",
                               "releaseNotesVersion",
                               "releaseNotesUrl",
                               "applicationIconPath",
                               "companyLogoIconPath",
                               "productIconWithTextPath",
                               "logoPath",
                               "logoTextVerticalPath",
                               "logoTextHorizontalPath"};
  const QStringList& expected = getters;
  const QMetaObject& meta = Product::staticMetaObject;
  QStringList names;
  // Starting at the offset leaves out what Product inherits, such as QObject's objectName.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    const QMetaProperty property = meta.property(i);
    names << property.name();
    EXPECT_FALSE(property.isWritable()) << property.name();
    // The available version is the one value that is set while the program runs. It therefore
    // needs a change signal and may not be marked constant, or QML bindings would keep the value
    // they first read.
    const bool changes = names.last() == "availableNewVersion";
    EXPECT_EQ(property.isConstant(), !changes) << property.name();
    EXPECT_EQ(property.hasNotifySignal(), changes) << property.name();
  }
  EXPECT_EQ(names, expected);

  // Each property reads its getter.
  VelmoraQuillonProduct edition;
  // A value is set first so that the last comparison below is made against a non-empty text.
  edition.setAvailableNewVersion("1.6.0");
  EXPECT_EQ(edition.property("name").toString(), edition.name());
  EXPECT_EQ(edition.property("productId").value<ProductId>(), ProductId::VELMORAQUILLON);
  EXPECT_EQ(edition.property("logoPath").toString(), edition.logoPath());
  EXPECT_EQ(edition.property("releaseNotesText").toString(), edition.releaseNotesText());
  EXPECT_EQ(edition.property("availableNewVersion").toString(), "1.6.0");
}

TEST_F(EditionsTest, qmlReadsEachCapabilityAndTheEditionsDifferInEach) {
  VelmoraQuillonProduct quillon;
  VelmoraOstrelProduct ostrel;
  const edition::QmlCapabilities quillonQml(quillon.capabilities());
  const edition::QmlCapabilities ostrelQml(ostrel.capabilities());
  QStringList names;
  const QMetaObject& meta = edition::QmlCapabilities::staticMetaObject;
  // The meta-object lists properties in the order of their declaration, so the comparison with the
  // table covers both the set of names and their order.
  for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
    EXPECT_TRUE(meta.property(i).isConstant()) << meta.property(i).name();
    EXPECT_FALSE(meta.property(i).isWritable()) << meta.property(i).name();
    names << meta.property(i).name();
  }
  QStringList expected;
  for (const auto& capability : kQmlCapabilities) expected << capability.first;
  EXPECT_EQ(names, expected);
  for (const auto& [name, field] : kQmlCapabilities) {
    SCOPED_TRACE(name);
    // Reading a property that does not exist would give false without an error, which could pass
    // for a capability that is off. The comparison of names above catches that case.
    EXPECT_EQ(quillonQml.property(name).toBool(), quillon.capabilities().*field);
    EXPECT_EQ(ostrelQml.property(name).toBool(), ostrel.capabilities().*field);
    // A page shows or hides its part by this value alone, so one edition
    // has it and the other does not.
    EXPECT_NE(quillon.capabilities().*field, ostrel.capabilities().*field);
  }
}

TEST(EditionUrls, aStagingHostReplacesOnlyTheHost) {
  const QUrl production(QStringLiteral("https://account.example.org/signup/?lang=en"));
  EXPECT_EQ(application::edition::onHost(production, QStringLiteral("staging.example.org")),
            QUrl(QStringLiteral("https://staging.example.org/signup/?lang=en")));
  // An empty host leaves the address as it was. Setting it would instead remove the host from the
  // URL.
  EXPECT_EQ(application::edition::onHost(production, QString()), production);
  // An empty page has to stay empty: with a host set it would become an address consisting of that
  // host alone and would no longer count as missing.
  EXPECT_TRUE(application::edition::onHost(QUrl(), QStringLiteral("staging.example.org")).isEmpty());
}

TEST(EditionUrls, theSignUpPageNamesTheFlow) {
  const QUrl page = application::edition::withSignUpFlow(
      QUrl(QStringLiteral("https://account.example.org/signup/?lang=en")), "quillon");
  const QUrlQuery query(page);
  // The flow is added to the existing query, giving "lang=en&flow=quillon", so both items have to
  // be found and the path has to keep its trailing slash.
  EXPECT_EQ(query.queryItemValue("flow"), "quillon");
  EXPECT_EQ(query.queryItemValue("lang"), "en");
  EXPECT_EQ(page.path(), "/signup/");
  // Adding the item to an empty URL would give "?flow=quillon", which is no longer empty, so the
  // helper has to return before it touches the query.
  EXPECT_TRUE(application::edition::withSignUpFlow(QUrl(), "quillon").isEmpty());
  EXPECT_TRUE(application::edition::page("").isEmpty());
}

}  // namespace
