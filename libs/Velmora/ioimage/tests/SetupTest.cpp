/*
 * Exercises the library's process-wide set-up and its thin layer over GDAL: XMP namespaces, data
 * and PROJ folders, error messages and option lists. The tests run on top of the set-up made by
 * the global test environment, which holds one init for the whole program. Much of the state
 * touched here is shared by the process, so tests that change it put it back or run in a child
 * process.
 */
#include "Velmora/ioimage/setup/Init.h"

#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_string.h>
#include <gdal.h>
#include <gtest/gtest.h>
#include <ogr_srs_api.h>
#include <exiv2/exiv2.hpp>

#include "Common/coordinates/Gdal.h"
#include "Common/utils/ResourcePaths.h"
#include "Velmora/ioimage/gdal/CommandOptions.h"
#include "Velmora/ioimage/gdal/Gdal.h"
#include "Velmora/ioimage/metadata/ExifView.h"
#include "Velmora/ioimage/testing/GdalMessageCapture.h"

namespace velmora::ioimage {
namespace {

bool isRegistered(const char* prefix) {
  // The lookup yields a pointer to the registry entry, or null when the prefix has not been
  // registered.
  return Exiv2::XmpProperties::lookupNsRegistry(Exiv2::XmpNsInfo::Prefix(prefix)) != nullptr;
}

TEST(Setup, registersTheCameraMakersNamespaces) {
  // The outside makers' URIs are those their cameras write.
  EXPECT_EQ(Exiv2::XmpProperties::ns("drone-dji"), "http://www.dji.com/drone-dji/1.0/");
  EXPECT_EQ(Exiv2::XmpProperties::ns("MicaSense"), "http://micasense.com/MicaSense/1.0/");
  EXPECT_EQ(Exiv2::XmpProperties::ns("Camera"), "http://pix4d.com/1.0/");
  for (const char* prefix :
       {"Camera", "velmora", "sensefly", "Airinov", "drone-dji", "MicaSense"}) {
    SCOPED_TRACE(prefix);
    EXPECT_TRUE(isRegistered(prefix));
    const std::string uri = Exiv2::XmpProperties::ns(prefix);
    // Every URI must end in its version and a slash, the form in which XMP property names can be
    // appended directly.
    EXPECT_EQ(uri.substr(uri.size() - 4), "1.0/");
  }
}

TEST(Setup, writtenXmpUsesTheRegisteredNamespaces) {
  metadata::ExifView view;
  // One property per prefix is set because a namespace is declared in the packet when a property
  // uses it.
  view.set<std::string>("Xmp.velmora.Note", "n");
  view.set<std::string>("Xmp.sensefly.BandName", "Red");
  view.set<std::string>("Xmp.Airinov.BandName", "Nir");
  const std::string packet = view.getXmpAsXml();
  for (const char* prefix : {"velmora", "sensefly", "Airinov"}) {
    SCOPED_TRACE(prefix);
    EXPECT_NE(packet.find("xmlns:" + std::string(prefix) + "=\"" +
                          Exiv2::XmpProperties::ns(prefix) + "\""),
              std::string::npos);
  }
}

// Runs in a child process: it takes the set-up held by the test program down
// to nothing and back.
int countedSetUpAndTearDown() {
  // The test environment already holds one set-up, so the count goes 1 to 2 here and back to 1
  // with the next call. The namespaces must survive that first finalize and vanish with the
  // second, which reaches 0.
  init();
  finalize();
  const bool stillSetUp = isRegistered("velmora") && isRegistered("drone-dji");
  finalize();
  const bool tornDown = !isRegistered("velmora") && !isRegistered("drone-dji");
  // Claims the prefix under another URI while nothing is set up. The following init must leave
  // this registration alone, which cameraKept checks.
  Exiv2::XmpProperties::registerNs("http://example.com/camera/1.0/", "Camera");
  init();
  const bool setUpAgain = isRegistered("velmora") && isRegistered("drone-dji");
  const bool cameraKept = Exiv2::XmpProperties::ns("Camera") == "http://example.com/camera/1.0/";
  // The child ends with std::exit, past the test environment's tear-down: take the set-up down
  // here, or the namespaces' names that Exiv2 allocated are left behind.
  finalize();
  // The four results are folded into the exit code, the one value the parent process looks at.
  return stillSetUp && tornDown && setUpAgain && cameraKept ? 0 : 1;
}

TEST(SetupDeathTest, setUpIsCounted) {
  // The child works on its own copy of the registry, so taking the set-up down there does not
  // disturb the other tests. GoogleTest also runs suites whose names end in DeathTest before the
  // others, ahead of tests that start threads.
  EXPECT_EXIT(std::exit(countedSetUpAndTearDown()), ::testing::ExitedWithCode(0), "");
}

TEST(GdalSetup, dataDirectoryIsTheGdalDataOption) {
  const char* previous = CPLGetConfigOption("GDAL_DATA", nullptr);
  // Copied into a string because the pointer belongs to GDAL and may not outlive the change of the
  // option below.
  const std::optional<std::string> saved =
      previous ? std::optional<std::string>(previous) : std::nullopt;

  gdal::setDataDirectory("/opt/gdal-data");
  EXPECT_EQ(gdal::getDataDirectory(), std::optional<std::string>("/opt/gdal-data"));
  CPLSetConfigOption("GDAL_DATA", nullptr);
  EXPECT_EQ(gdal::getDataDirectory(), std::nullopt);

  // A null value unsets the option, so a variable that was absent before is absent again.
  CPLSetConfigOption("GDAL_DATA", saved ? saved->c_str() : nullptr);
}

TEST(GdalSetup, projSearchPathsAreHandedOnInOrder) {
  gdal::setProjLibPaths({"/first", "/second"});
  char** paths = OSRGetPROJSearchPaths();
  // Stops the test here if the count is wrong, since the next lines index the list directly.
  ASSERT_EQ(CSLCount(paths), 2);
  EXPECT_STREQ(paths[0], "/first");
  EXPECT_STREQ(paths[1], "/second");
  // GDAL returns a copy of the list that the caller has to free.
  CSLDestroy(paths);

  // An empty list hands PROJ the bare terminator, after which it falls back
  // to its own default folders.
  gdal::setProjLibPaths({});
  paths = OSRGetPROJSearchPaths();
  EXPECT_EQ(CSLFindString(paths, "/first"), -1);
  CSLDestroy(paths);

  // The search paths hold for the whole process. Without restoring the folder set by the test
  // environment, later tests could fail to find the PROJ data.
  quarn::gdal::setProjShareDir(quarn::utils::projResourcePath());
}

using Message = testing::GdalMessageCapture::Message;

TEST(GdalMessages, reachTheHandlerWithTheirClassFromEveryThread) {
  const testing::GdalMessageCapture collector;
  CPLError(CE_Warning, CPLE_NotSupported, "odd %s", "tag");
  // Joining before the messages are read fixes their order, warning first, and means the second
  // thread is done with the collector.
  std::thread([] { CPLError(CE_Failure, CPLE_OpenFailed, "cannot open %d", 7); }).join();
  EXPECT_EQ(
      collector.messages(),
      (std::vector<Message>{{gdal::MessageClass::Warning, CPLE_NotSupported, "odd tag"},
                            {gdal::MessageClass::Failure, CPLE_OpenFailed, "cannot open 7"}}));
}

// Depends on the capture of the preceding test having been released at the end of its scope.
TEST(GdalMessages, withoutHandlerTheyGoToStandardError) {
  ::testing::internal::CaptureStderr();
  CPLError(CE_Failure, CPLE_AppDefined, "shown on standard error");
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("shown on standard error"),
            std::string::npos);
}

TEST(GdalMessages, lastErrorReasonIsGdalsTextOfThisThread) {
  const testing::GdalMessageCapture collector;
  gdal::clearLastError();
  EXPECT_EQ(gdal::lastErrorReason(), "");
  EXPECT_EQ(GDALOpen("/no/such/folder/image.tif", GA_ReadOnly), nullptr);
  const std::string reason = gdal::lastErrorReason();
  // The reason carries its own separator, so it can be appended to a message as it is. With no
  // error the result is empty and no stray colon appears.
  EXPECT_EQ(reason.substr(0, 2), ": ");
  EXPECT_NE(reason.find("No such file or directory"), std::string::npos) << reason;
  // GDAL keeps the last error per thread, so a fresh thread sees none even though this one has
  // just failed to open a file.
  std::thread([] { EXPECT_EQ(gdal::lastErrorReason(), ""); }).join();
  gdal::clearLastError();
  EXPECT_EQ(gdal::lastErrorReason(), "");
}

std::vector<std::string> entries(const gdal::CommandOptions& options) {
  std::vector<std::string> result;
  // The list pointer is null until an entry is added, so both the list and its null terminator are
  // tested.
  for (char** entry = options.options(); entry != nullptr && *entry != nullptr; ++entry) {
    result.emplace_back(*entry);
  }
  return result;
}

TEST(CommandOptions, setValueReplacesTheOptionsEntry) {
  gdal::CommandOptions options;
  EXPECT_EQ(options.options(), nullptr);
  // The value comes first and the option's name second, giving "TILED=YES".
  options.setValueForOption("YES", "TILED");
  EXPECT_EQ(entries(options), (std::vector<std::string>{"TILED=YES"}));
  options.setValueForOption("NO", "TILED");
  EXPECT_EQ(entries(options), (std::vector<std::string>{"TILED=NO"}));
  // Streamed words are appended as separate entries without replacing anything, which suits
  // command-line switches followed by their argument.
  options << "-of"
          << "GTiff";
  options.addOption("-q");
  EXPECT_EQ(entries(options), (std::vector<std::string>{"TILED=NO", "-of", "GTiff", "-q"}));
}

TEST(CommandOptions, moveLeavesTheSourceEmpty) {
  gdal::CommandOptions source;
  source << "A=1";
  gdal::CommandOptions moved(std::move(source));
  // The source must give up its pointer, otherwise two objects would refer to the same list.
  EXPECT_EQ(source.options(), nullptr);  // NOLINT(bugprone-use-after-move): the contract under test
  EXPECT_EQ(entries(moved), (std::vector<std::string>{"A=1"}));

  gdal::CommandOptions assigned;
  assigned << "B=2";
  // The target already holds "B=2", which must be replaced and not merged with the incoming
  // entries.
  assigned = std::move(moved);
  EXPECT_EQ(moved.options(), nullptr);  // NOLINT(bugprone-use-after-move)
  EXPECT_EQ(entries(assigned), (std::vector<std::string>{"A=1"}));
}

TEST(CommandOptions, madeFromAMap) {
  const gdal::CommandOptions options =
      gdal::makeCommandOptions({{"COMPRESS", "LZW"}, {"BIGTIFF", "YES"}});
  // Looking the entries up by name keeps the test independent of the order in which the map yields
  // them.
  EXPECT_STREQ(CSLFetchNameValue(options.options(), "COMPRESS"), "LZW");
  EXPECT_STREQ(CSLFetchNameValue(options.options(), "BIGTIFF"), "YES");
  EXPECT_EQ(CSLCount(options.options()), 2);
  EXPECT_EQ(gdal::makeCommandOptions({}).options(), nullptr);
}

}  // namespace
}  // namespace velmora::ioimage
