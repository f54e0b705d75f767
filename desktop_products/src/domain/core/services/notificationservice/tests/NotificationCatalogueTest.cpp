/*
 * Pins down what NotificationService composes for a notice code in two editions: the texts, the
 * answer options, the buttons, the link and the switch-off flag. noticesOf builds a service from a
 * short-lived TestEdition, composeNotification is asked for a code, and the returned record is
 * compared with tables kept here. kTexts is the shared reference: one test walks the Code enum and
 * looks each key up in it, another walks the table itself and counts the rows answered by OK
 * alone. The last tests cover codes without a notice and two services of different editions alive
 * together. The texts and totals are literals, so a changed catalogue text or row count has to be
 * entered here too.
 */
#include <gtest/gtest.h>

#include <QMetaEnum>

#include <memory>

#include "application/desktop_quillon_assembly/entities/testing/TestEdition.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "testing/QtPrinters.h"

namespace {

using application::ProductId;
using application::testing::TestEdition;
using notification::Code;
using notification::Option;
using notification::Options;
using notification::Type;

// The texts a notice of each code reads, composed with n = 2, without a
// translation installed: in the emergency-response edition and, where they
// differ, in the others.
struct TextCase {
  // The numeric value of the Code. It has to be unique in the table: the lookup keeps the last
  // match, so a second row with the same number would hide the first one from the text comparison.
  int code;
  const char* title;
  // Placeholders such as %1 are expected to be still in place, because composeNotification gets
  // only the type, the code and the count. The count itself is already filled in: with n = 2, code
  // 44 reads "Failed to gather 2 log file(s).". The "(s)" stays, since Qt without a translation
  // puts the number in but picks no plural form.
  const char* message;
  // Null means that both editions read the first pair. This field alone switches to the second
  // pair, so a row where just the message differs repeats its title here, as code 1 does with
  // "Deletion failed", and a row where just the title differs repeats its message, as code 48
  // does.
  const char* otherTitle = nullptr;
  // Has to be set whenever otherTitle is. It is used without a check of its own, and a null here
  // would become an empty QString, so the test would demand an empty message.
  const char* otherMessage = nullptr;
};
// One row per code that has a notice, 149 in all; the numbers run from 1 to 161 with gaps. A row
// with a second pair differs between the editions, and not just by "map" against "project": code
// 18 swaps markers for annotations and code 103 swaps orthomosaic for GeoTIFF. The word "project"
// alone does not mark a variant, as code 31 says it in both editions. An empty title, as in code
// 126, is a real expectation: that notice has a message and no title.
const TextCase kTexts[] = {
    {1, "Deletion failed", "Cannot remove map '%1'.", "Deletion failed",
     "Cannot remove project '%1'."},
    {2, "Deletion failed", "Cannot remove: '%1'."},
    {3, "Deletion failed", "Cannot remove the following map files: %1", "Deletion failed",
     "Cannot remove the following project files: %1"},
    {4, "Error loading file", "Cannot load the GeoTIFF file '%1'."},
    {5, "Error loading file",
     "Cannot load the GeoTIFF file '%1'. The map will now be discarded. Do you want to save the "
     "log files (needed for further analysis by support)?"},
    {6, "Failed to save", "Could not save boundary '%1'."},
    {7, "Boundary error", "Failed to add a new boundary"},
    {8, "Error loading file", "Cannot load the file '%1'."},
    {9, "Failed to stitch images", "An error occurred while stitching the images."},
    {10, "Failed to stitch images",
     "An error occurred while stitching the images. The map will now be discarded. Do you want to "
     "save the log files (needed for further analysis by support)?"},
    {11, "Failed to export", "An error occurred while exporting."},
    {12, "Failed to trim layers", "One or more layers could not be trimmed."},
    {13, "Index generation failed", "One or more indices could not be generated."},
    {14, "Map created in a newer version",
     "To access this map please download and install the latest version of %1.",
     "Project created in a newer version",
     "To access this project please download and install the latest version of %1."},
    {15, "Failed to create folders",
     "Could not create required application folders. Interacting with maps will not be possible. "
     "Please make sure that you have write access to the storage folder or change the storage "
     "folder path from the settings menu",
     "Failed to create folders",
     "Could not create required application folders. Interacting with projects will not be "
     "possible. Please make sure that you have write access to the storage folder or change the "
     "storage folder path from the settings menu"},
    {16, "Confirm to cancel download", "Stop downloading and leave the satellite data tool?"},
    {17, "Failed to compute zonation", "Zonation for layer '%1' could not be computed."},
    {18, "Error loading file", "The markers have an invalid format.", "Error loading file",
     "The annotations have an invalid format."},
    {19, "Error loading file", "File '%1' does not contain any supported geometry."},
    {20, "Map storage error", "Map database in folder '%1' could not be opened.",
     "Project storage error", "Project database in folder '%1' could not be opened."},
    {21, "Satellite download limit reached",
     "You have reached your monthly satellite data download limit. Please contact support."},
    {22, "Failed to save", "Could not save obstacle '%1'."},
    {23, "Obstacle error", "Failed to add a new obstacle"},
    {24, "Map storage error",
     "Map database in folder '%1' could not be closed, maps may not open correctly. Please try "
     "closing and reopening the application.",
     "Project storage error",
     "Project database in folder '%1' could not be closed, projects may not open correctly. Please "
     "try closing and reopening the application."},
    {25, "Error loading file", "The boundaries have an invalid format."},
    {26, "Error loading file", "The obstacles have an invalid format."},
    {27, "Failed to find folder",
     "Failed to find the storage folder. Please make sure that the 'Data Storage Folder' specified "
     "in the settings menu is accessible."},
    {28, "Root folder selected",
     "Selecting the root folder of a drive as the data storage folder is not supported (selected "
     "folder was '%1')."},
    {29, "Import failed",
     "Map '%1' could not be imported due to insufficient storage space on device.", "Import failed",
     "Project '%1' could not be imported due to insufficient storage space on device."},
    {30, "Import failed",
     "Map '%1' already exists and will not be imported, please use the existing map.",
     "Import failed",
     "Project '%1' already exists and will not be imported, please use the existing project."},
    {31, "Migration failed",
     "Project '%1' already exists and will not be migrated, please use the existing project."},
    {32, "Import failed",
     "Map '%1' had errors while trying to import its content. Please check that the map was not "
     "already imported with a different name.",
     "Import failed",
     "Project '%1' had errors while trying to import its content. Please check that the project "
     "was not already imported with a different name."},
    {33, "Failed to export", "An error occurred while exporting the map.", "Failed to export",
     "An error occurred while exporting the project."},
    {34, "Failed to rename map", "Failed to rename map '%1' to '%2'.", "Failed to rename project",
     "Failed to rename project '%1' to '%2'."},
    {35, "Failed to save", "Failed to save map description: %1", "Failed to save",
     "Failed to save project description: %1"},
    {36, "Failed to add attachment", "Annotation attachment '%1' could not be added."},
    {37, "Holes are not supported in Brenmark",
     "The selected annotations contain at least one hole. Holes are currently not supported by "
     "Brenmark and will be removed during upload."},
    {38, "Cannot load old data",
     "This version of VelmoraQuillon cannot load data that was generated with versions older than "
     "version 1.11.0. To access your old data, please uninstall this version of VelmoraQuillon and "
     "install version 2.2.0. Please contact support if you need to obtain an installer for that "
     "version.",
     "Cannot load old data",
     "This version of VelmoraOstrel cannot load data that was generated with versions older than "
     "version 1.11.0. To access your old data, please uninstall this version of VelmoraOstrel and "
     "install version 2.2.0. Please contact support if you need to obtain an installer for that "
     "version."},
    {39, "Copy and create single polygons",
     "Attachments and description text will not be copied when creating single polygons. The "
     "original polygon will not be affected."},
    {40, "Exceeded recommended image size",
     "A square image with file size not larger than 1MB is recommended."},
    {41, "Failed to save", "Failed to save custom PDF logo file, please try again."},
    {42, "Failed to save", "Failed to save custom PDF data, please try again."},
    {43, "Please try again in a moment",
     "We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 "
     "minutes and try again."},
    {44, "Log file error", "Failed to gather 2 log file(s)."},
    {45, "Confirm to discard changes",
     "Are you sure you want to discard the changes for this obstacle?"},
    {46, "Unable to detect sufficient disk space",
     "Caution, the selected folder may not have sufficient disk space, data may fail to save "
     "unexpectedly. Please check you have sufficient disk space and write permissions or select "
     "another folder."},
    {47, "Deletion failed", "2 project(s) failed to remove farm '%1'."},
    {48, "Failed to load map",
     "An error occurred while creating the map '%1', it will now be discarded. Do you want to save "
     "the log files (needed for further analysis by support)?",
     "Failed to load project",
     "An error occurred while creating the map '%1', it will now be discarded. Do you want to save "
     "the log files (needed for further analysis by support)?"},
    {49, "Deletion failed", "2 project(s) failed to remove client '%1'."},
    {50, "Deletion failed", "2 project(s) failed to remove organization '%1'."},
    {51, "Deletion failed", "2 project(s) failed to remove crop type '%1'."},
    {52, "Deletion failed", "2 project(s) failed to remove crop variety '%1'."},
    {53, "Failed to set project group", "Failed to set the farm to '%1'."},
    {54, "Failed to set project group", "Failed to set the client to '%1'."},
    {55, "Failed to set project group", "Failed to set the organization to '%1'."},
    {56, "Failed to set project group", "Failed to set the crop type to '%1'."},
    {57, "Failed to set project group", "Failed to set the crop variety to '%1'."},
    {58, "Satellite data import failed",
     "Import of satellite data failed due to problems on the side of the satellite data provider."},
    {59, "Layer creation failed", "The creation of layers from the days you selected failed."},
    {60, "Migration failed",
     "Projects were migrated, but one or more project groups failed to be migrated. Please check "
     "the groups as you may need to set them again manually"},
    {61, "Error loading file", "Failed to import images with GPS information as markers.",
     "Error loading file", "Failed to import images with GPS information as annotations."},
    {62, "Warning loading file",
     "Failed to import one or more images with GPS information as markers.", "Warning loading file",
     "Failed to import one or more images with GPS information as annotations."},
    {64, "Low storage space detected",
     "Low storage space detected for creating the temporary files. It seems that there is only %1 "
     "of available space left. Continue anyway?"},
    {65, "Failed to generate preview", "An error occurred while generating the index preview."},
    {66, "Failed to save", "An error occurred while saving the custom index."},
    {67, "Failed to save", "Could not save layer '%1'."},
    {68, "Failed to save", "Could not save map '%1'.", "Failed to save",
     "Could not save project '%1'."},
    {70, "Invalid area",
     "This is not a valid area. Please modify it such that no lines cross each other."},
    {71, "Application already running",
     "'%1' is already open, please close the current session to open a new session."},
    {72, "Upload failed",
     "An error occurred while uploading to Brenmark. Please try again. If the problem persists, "
     "please contact support."},
    {74, "Project quota allowance exceeded",
     "The maximum number of projects uploaded to Brenmark has been reached. Please contact "
     "support."},
    {75, "Cancelation not possible",
     "The uploaded layers have already begun processing on Brenmark. Please manage your project "
     "directly on Brenmark."},
    {76, "Failed to export all items",
     "An error occurred while exporting. One or more items might be missing."},
    {77, "Warning loading file",
     "File '%1' contains geometry which is not supported and will not be displayed."},
    {78, "Failed to load map", "Cannot load map because it is not a %1 map.",
     "Failed to load project", "Cannot load project because it is not a %1 project."},
    {79, "Failed to load map", "2 layer(s) or boundary(s) could not be loaded.",
     "Failed to load project", "2 layer(s) or boundary(s) could not be loaded."},
    {80, "Failed to log in",
     "Could not log in. There was a problem retrieving your account information from the server."},
    {81, "Failed to log in", "Could not log in. Please verify your email to confirm your account."},
    {82, "Failed to send verification email",
     "Could not send verification email. Please check your email and network connection."},
    {87, "Failed to log in", "Could not log in. There was a network issue."},
    {88, "Failed to log in", "Could not log in. Unable to establish a secure connection."},
    {89, "Failed to authenticate",
     "Could not authenticate. Invalid e-mail and password combination."},
    {90, "Failed to authenticate", "Could not authenticate. There was a network issue."},
    {91, "Failed to authenticate",
     "Could not authenticate. Unable to establish a secure connection."},
    {92, "Failed to authenticate", "Could not authenticate."},
    {93, "Failed to authenticate",
     "Could not authenticate. No cloud service is configured in this build."},
    {97, "Failed to log out", "Log out failed. Check your network connection."},
    {98, "Warning loading file", "One or more markers could not be loaded.", "Warning loading file",
     "One or more annotations could not be loaded."},
    {99, "Are you sure you want to cancel the upload?",
     "Are you sure you want to cancel uploading and discard any uploaded data?"},
    {100, "Confirm to discard changes",
     "Are you sure you want to discard the changes for this boundary?"},
    {101, "Confirm to duplicate all area annotations onto boundaries",
     "Only area annotations can be duplicated. Attachments, descriptions, point and line "
     "annotations will be discarded. Are you sure you want to duplicate all area annotations onto "
     "the boundaries layer?"},
    {102, "Some boundaries are hidden",
     "Some boundaries are either too small or too large for satellite data download. They were "
     "removed from the list of available boundaries."},
    {103, "Low storage space detected",
     "Importing the orthomosaic needs %1 of storage space. It seems that there is only %2 of "
     "available space left. Continue anyway?",
     "Low storage space detected",
     "Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available "
     "space left. Continue anyway?"},
    {104, "Low storage space detected",
     "Exporting the map needs %1 of storage space. It seems that there is only %2 of available "
     "space left. Continue anyway?",
     "Low storage space detected",
     "Exporting the project needs %1 of storage space. It seems that there is only %2 of available "
     "space left. Continue anyway?"},
    {105, "Low storage space detected",
     "Exporting the GeoTIFFs needs %1 of storage space. It seems that there is only %2 of "
     "available space left. Continue anyway?"},
    {106, "Low storage space detected",
     "Low storage space detected for trimming. It seems that there is only %1 of available space "
     "left. Continue anyway?"},
    {107, "Low storage space detected",
     "Low storage space detected for generating indices. It seems that there is only %1 of "
     "available space left. Continue anyway?"},
    {108, "Low storage space detected",
     "Low storage space detected for saving custom index. It seems that there is only %1 of "
     "available space left. Continue anyway?"},
    {109, "Confirm to duplicate all annotations on this layer",
     "Are you sure you want to duplicate all annotations and their attachments on this layer?"},
    {110, "Low storage space detected",
     "Low storage space detected for image processing. It seems that there is only %1 of available "
     "space left. Continue anyway?"},
    {111, "Low storage space detected",
     "Low storage space detected for overviews generation. It seems that there is only %1 of "
     "available space left. Continue anyway?"},
    {112, "Low storage space detected",
     "Low storage space detected for rendering the zonation. It seems that there is only %1 of "
     "available space left. Continue anyway?"},
    {113, "Failed to generate overviews",
     "Overviews could not be generated. Without the overviews you will not be able to see any "
     "image on the map. Did you run out of disk space?"},
    {114, "Hole removed",
     "The selected boundary contains at least one hole which was removed for satellite data "
     "download. Please use the trim function on the resulting layers if you want to remove the "
     "hole area from the downloaded data."},
    {115, "Failed to generate overviews",
     "Generating the overviews was cancelled. Without the overviews you will not be able to see "
     "any image on the map."},
    {116, "Warning loading file",
     "MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or "
     "LineString in every MultiPolygon or MultiLineString was imported."},
    {117, "Missing data",
     "The selected item has missing data. Please select the correct data storage folder (Settings "
     "> Data storage folder)."},
    {118, "Unsupported attachment type",
     "The file type '*.%1' of the selected attachment is unsupported."},
    {119, "Please choose a weather condition",
     "For more accurate radiometric correction, the weather condition during the flight should be "
     "specified. If weather conditions are unknown, leave unselected."},
    {120, "Hole removed", "At least one hole was removed when creating the obstacle."},
    {121, "Graphics configuration not supported",
     "Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). "
     "Please close %4 to download and update your graphics card driver. Otherwise you may "
     "encounter problems."},
    {123, "Confirm to discard map", "Are you sure you want to discard this unsaved map?",
     "Confirm to discard project", "Are you sure you want to discard this unsaved project?"},
    {124, "Confirm to discard boundary", "Are you sure you want to discard this unsaved boundary?"},
    {125, "Confirm to delete map", "Are you sure you want to delete map '%1'?",
     "Confirm to delete project", "Are you sure you want to delete '%1'?"},
    {126, "",
     "Cannot upload layers with different coordinate reference systems (CRS) to Brenmark. Please "
     "select a different layer."},
    {127, "Confirm to discard obstacle", "Are you sure you want to discard this unsaved obstacle?"},
    {128, "Confirm to cancel processing", "Are you sure you want to cancel processing?"},
    {129, "Confirm to delete layer",
     "Deleting layers cannot be undone. Are you sure you want to proceed?"},
    {130, "Confirm to delete boundary",
     "This action is permanent and cannot be undone. Are you sure you want to delete '%1'?"},
    {131, "Confirm to import map",
     "Importing map '%1'. This will create a copy of the data inside the data folder of %2. Click "
     "'Continue' to proceed or if you would like to move the data click 'Move'.",
     "Confirm to import project",
     "Importing project '%1'. This will create a copy of the data inside the data folder of %2. "
     "Click 'Continue' to proceed or if you would like to move the data click 'Move'."},
    {132, "Confirm to delete obstacle",
     "This action is permanent and cannot be undone. Are you sure you want to delete '%1'?"},
    {133, "Confirm to export map",
     "Map '%1' contains one or more layer files which are unavailable. These layers will not be "
     "included in the export. Continue with export?",
     "Confirm to export project",
     "Project '%1' contains one or more layer files which are unavailable. These layers will not "
     "be included in the export. Continue with export?"},
    {134, "Confirm to delete index",
     "This action is permanent and cannot be undone. Are you sure you want to delete '%1'?"},
    {135, "Confirm to delete crop variety",
     "Are you sure you want to delete '%1'? This will ungroup any projects that have '%1' "
     "selected."},
    {136, "Confirm to delete crop type",
     "Are you sure you want to delete '%1'? This will ungroup any projects that have '%1' "
     "selected."},
    {137, "Confirm to delete farm",
     "Are you sure you want to delete '%1'? This will ungroup any projects that have '%1' "
     "selected."},
    {138, "Confirm to delete client",
     "Are you sure you want to delete '%1'? This will ungroup any projects that have '%1' "
     "selected."},
    {139, "Confirm to delete organization",
     "Are you sure you want to delete '%1'? This will ungroup any projects that have '%1' "
     "selected."},
    {140, "Import failed",
     "Could not find image files in the selected folder. No images were added."},
    {141, "Confirm to delete marker",
     "This action is permanent and cannot be undone. Are you sure you want to delete '%1'?",
     "Confirm to delete annotation",
     "This action is permanent and cannot be undone. Are you sure you want to delete '%1'?"},
    {142, "Confirm to delete attachment",
     "This action is permanent and cannot be undone. Are you sure you want to delete this "
     "attachment?"},
    {143, "Confirm to discard changes",
     "Are you sure you want to discard the changes for this marker?", "Confirm to discard changes",
     "Are you sure you want to discard the changes for this annotation?"},
    {144, "Revert change of area?",
     "Are you sure you want to revert the changes made to this area?"},
    {145, "Revert change of line?",
     "Are you sure you want to revert the changes made to this line?"},
    {146, "Revert point position?",
     "Are you sure you want to revert to the previous position of this point?"},
    {147, "Confirm to discard marker", "Are you sure you want to discard this unsaved marker?",
     "Confirm to discard annotation", "Are you sure you want to discard this unsaved annotation?"},
    {149, "Maps and account notification",
     "Maps created with this account will only be accessible with these credentials. If you log in "
     "with another account, you will not see these maps.",
     "Projects and account notification",
     "Projects created with this account will only be accessible with these credentials. If you "
     "log in with another account, you will not see these projects."},
    {150, "Trimming not possible", "This boundary does not intersect with any layer."},
    {151, "Confirm to delete all annotations on this layer",
     "This action is permanent and cannot be undone. Are you sure you want to delete all "
     "annotations and their attachments from this layer?"},
    {152, "Failed to generate overviews",
     "Overviews could not be generated due to low storage space."},
    {153, "Import failed", "Imported file is not supported. Please import an orthomosaic."},
    {154, "Confirm to overwrite files",
     "Some files already exist. Are you sure you want to overwrite them?"},
    {155, "Failed to export", "An error occurred while exporting. %1"},
    {156, "Confirm to remove image files", "Are you sure you want to remove 2 image file(s)?"},
    {157, "Import failed",
     "Could not find additional '%1' image files in the selected folder. No images were added."},
    {158, "Radiometric correction type",
     "Data inconsistency detected. Radiometric correction has been disabled as radiometrically "
     "corrected results will be inconsistent. Continued processing is not advised."},
    {159, "Data migration has failed.", "The migration of your data has failed."},
    {160, "Images left out",
     "2 image(s) not connected by any feature match to the largest group of images were left "
     "out of the map: %1"},
    {161, "Storage folder is read-only",
     "The folder '%1' is on a read-only volume: nothing can be saved there. Please make the "
     "volume writable or change the storage folder path from the settings menu."},
};

// One edition under test. The name leads the failure traces and is also handed to TestEdition. The
// message of code 38 spells the same two names out, so a name changed here has to be kept in step
// with that row.
struct Edition {
  ProductId id;
  const char* name;
};
// The order matters: tests below pick an edition by index, 0 for the one with the map wording and
// 1 for the one with the project wording. With the two swapped, sharedTitlesFollowTheEdition would
// compare each service with the other one's words.
const Edition kEditions[] = {{ProductId::VELMORAQUILLON, "VelmoraQuillon"},
                             {ProductId::VELMORAOSTREL, "VelmoraOstrel"}};

// The notices of `edition`, linking to pages of the test's; no edition is
// installed.
std::unique_ptr<NotificationService> noticesOf(const Edition& edition) {
  // Local to this function, so all that the service should know of the edition has to be set
  // before the return; no test can reach the edition afterwards to add a page.
  TestEdition product(edition.name, edition.id);
  // The three pages have different hosts on purpose of the comparison: a row that took its URL
  // from the wrong getter, say the sharing page for code 9, would have the right link text but
  // fail on the URL.
  product.errorStitchingLearnMore = QUrl(QStringLiteral("https://stitching.example/"));
  product.shareToCloudDemo = QUrl(QStringLiteral("https://sharing.example/"));
  product.contactSupport = QUrl(QStringLiteral("https://support.example/"));
  return std::make_unique<NotificationService>(product.capabilities(), product.identity());
}

// Walks the enum rather than kTexts, so a newly added key is visited without an edit here. The
// checks are EXPECT and not ASSERT, so one wrong text does not stop the walk and a single run
// reports the mismatches of both editions.
TEST(NotificationCatalogue, everyCodeReadsItsTextsInBothEditions) {
  // Qt's meta-object data for the enum gives both the number and the name of a key. The number
  // finds the row in kTexts, the name makes the trace readable.
  const QMetaEnum codes = QMetaEnum::fromType<Code>();
  for (const Edition& edition : kEditions) {
    const auto notices = noticesOf(edition);
    const bool quillon = edition.id == ProductId::VELMORAQUILLON;
    // Declared inside the edition loop, so the count starts at zero for each edition and the total
    // below is checked twice, not summed over both.
    int rows = 0;
    for (int k = 0; k < codes.keyCount(); ++k) {
      const auto code = static_cast<Code>(codes.value(k));
      // Holds for this iteration only, so a failed check names the edition and the enum key it
      // belongs to; without it the failures of a loop this long could not be told apart.
      SCOPED_TRACE(std::string(edition.name) + " " + codes.key(k));
      // The count has to stay 2, as the plural rows of kTexts have that number written in: code
      // 156 expects "Are you sure you want to remove 2 image file(s)?". Rows without a count are
      // not affected by it.
      const NotificationData data = notices->composeNotification(Type::ALERT, code, 2);
      EXPECT_EQ(data.type, Type::ALERT);
      EXPECT_EQ(data.code, code);
      const TextCase* expected = nullptr;
      // A plain search by number, so kTexts needs no order and may have gaps. It does not stop at
      // a hit, which changes nothing as long as the codes are unique.
      for (const TextCase& c : kTexts) {
        if (c.code == codes.value(k)) expected = &c;
      }
      // A key without a row must compose nothing. This also guards the table: a code that gains a
      // notice in the catalogue but no row in kTexts lands here and fails on its title, message or
      // options instead of going unnoticed.
      if (expected == nullptr) {
        // NONE and the end marker have no notice: the record stays empty.
        EXPECT_TRUE(data.title.isEmpty());
        EXPECT_TRUE(data.message.isEmpty());
        // NONE is compared as an Options value, the flag type that the record holds. On its own it
        // does not prove an empty record, because notices with custom buttons have NONE as well;
        // hence the check of the buttons that follows.
        EXPECT_EQ(data.options, Options(notification::NONE));
        EXPECT_TRUE(data.buttons.isEmpty());
        continue;
      }
      ++rows;
      // Title and message switch together. For VelmoraOstrel, code 1 has an otherTitle, so "Cannot
      // remove project '%1'." is expected; code 2 has none, so it falls back to the first pair and
      // reads the same as in VelmoraQuillon.
      const bool other = !quillon && expected->otherTitle != nullptr;
      EXPECT_EQ(data.title, QString(other ? expected->otherTitle : expected->title));
      EXPECT_EQ(data.message, QString(other ? expected->otherMessage : expected->message));
      EXPECT_TRUE(data.callbacks.empty());
    }
    // Closes the gap that a walk over the enum leaves: a row of kTexts whose number belongs to no
    // key is never looked up. One such row among the 149 would leave the count at 148 and fail
    // here. Adding a notice means raising this number along with the table.
    EXPECT_EQ(rows, 149);
  }
}

// Checks the parts of a record other than its texts, on a selection of codes and in both editions.
// The expectations have no second variant, so options, button labels, link and switch-off flag are
// required to be the same whichever edition composes them.
TEST(NotificationCatalogue, optionsButtonsLinksAndTheSwitchOff) {
  using Buttons = QVector<QPair<Option, QString>>;
  // Shared by the low-storage codes listed below: 64, 103, 105 and 112. Their texts differ, but
  // the answers have to be the same two buttons in the same order.
  const Buttons lowStorage = {{notification::YES, "Continue"}, {notification::CANCEL, "Cancel"}};
  // The defaults describe a notice with no link that cannot be switched off, so most rows stop
  // after the buttons. The fields are filled by position: code 39 has to pass two empty strings
  // for the link before it can set canDisable.
  struct Case {
    int code;
    // Standard buttons and custom ones exclude each other: a row with a button list has NONE here,
    // and a row with flags here has an empty list. Code 46 shows the first kind with OK and
    // CANCEL, code 14 the second with its own two labels.
    Options options;
    // Compared as a vector, so the order of the buttons counts as well as their labels. Code 109
    // puts "No" before "Yes, duplicate all", while code 99 puts its "Yes, cancel upload" first.
    Buttons buttons;
    const char* linkText = "";
    const char* linkUrl = "";
    bool canDisable = false;
  };
  const Options yesNo = notification::YES | notification::NO;
  // A label does not tell which option it returns. For code 119 the button reading "OK" is CANCEL
  // and "Apply without" is OK; for code 81 the "OK" button is NO; for code 121 "Close application"
  // is CANCEL. Code that handles an answer has to go by the option, and swapping the options
  // behind two labels would reverse the outcome while the notice looks unchanged.
  const Case cases[] = {
      {1, notification::OK, {}},
      {5, yesNo, {}},
      {9, notification::OK, {}, "Learn more", "https://stitching.example/"},
      {10, yesNo, {}, "Learn more", "https://stitching.example/"},
      {14,
       notification::NONE,
       {{notification::CANCEL, "Cancel"}, {notification::OK, "Download now"}}},
      {39, notification::OK, {}, "", "", true},
      {46, notification::OK | notification::CANCEL, {}},
      {58, notification::NONE, {{notification::CANCEL, "Cancel"}, {notification::OK, "Retry"}}},
      {59,
       notification::NONE,
       {{notification::CANCEL, "Back to selection"}, {notification::OK, "Retry"}}},
      {64, notification::NONE, lowStorage},
      {72, notification::OK, {}, "Learn more", "https://sharing.example/"},
      {74, notification::OK, {}, "Learn more", "https://sharing.example/"},
      {81, notification::NONE, {{notification::YES, "Resend Email"}, {notification::NO, "OK"}}},
      {99,
       notification::NONE,
       {{notification::YES, "Yes, cancel upload"}, {notification::NO, "No"}}},
      {103, notification::NONE, lowStorage},
      {105, notification::NONE, lowStorage},
      {109,
       notification::NONE,
       {{notification::NO, "No"}, {notification::YES, "Yes, duplicate all"}}},
      {112, notification::NONE, lowStorage},
      {119,
       notification::NONE,
       {{notification::OK, "Apply without"}, {notification::CANCEL, "OK"}}},
      {121,
       notification::NONE,
       {{notification::OK, "Proceed"}, {notification::CANCEL, "Close application"}}},
      {128, yesNo, {}},
      {131,
       notification::NONE,
       {{notification::CANCEL, "Cancel"},
        {notification::YES_TO_ALL, "Move"},
        {notification::YES, "Continue"}}},
      {133, notification::YES | notification::CANCEL, {}},
      {149, notification::NONE, {{notification::OK, "OK"}}},
      {151, notification::NONE, {{notification::NO, "No"}, {notification::YES, "Yes, delete all"}}},
      {156, yesNo, {}},
      {159, notification::OK, {}, "Contact support for help", "https://support.example/"},
  };
  for (const Edition& edition : kEditions) {
    const auto notices = noticesOf(edition);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(edition.name) + " " + std::to_string(c.code));
      // The count is 0 because no title or message is compared here; what is checked does not
      // depend on the number. The type differs from the one in the text test, and the options
      // still have to come from the row of the code.
      const NotificationData data =
          notices->composeNotification(Type::QUESTION, static_cast<Code>(c.code), 0);
      EXPECT_EQ(data.options, c.options);
      EXPECT_EQ(data.buttons, c.buttons);
      EXPECT_EQ(data.linkText, QString(c.linkText));
      // For a row without a link both sides are empty URLs. For a row with one, this proves that
      // the URL came from the edition given to noticesOf, as the catalogue row names just the kind
      // of link.
      EXPECT_EQ(data.linkUrl, QUrl(QString(c.linkUrl)));
      EXPECT_EQ(data.canDisable, c.canDisable);
    }
  }
  // Without an edition's pages the link has its text and no target.
  const TestEdition pageless;
  // The service is a temporary that is gone after this statement, while the record lives on as an
  // object of its own, so the checks below need no service.
  const NotificationData data =
      NotificationService(pageless.capabilities(), pageless.identity())
          .composeNotification(Type::ERROR, Code::PROCESSING_FILES_FAILED, 0);
  EXPECT_EQ(data.linkText, "Learn more");
  // A link text is therefore no proof that there is somewhere to go: code that shows the link has
  // to look at linkUrl too, since an edition may leave a page unset.
  EXPECT_TRUE(data.linkUrl.isEmpty());
}

// Covers the codes that the selection in the test before leaves out. It compares a total and not
// single rows, so giving any notice other buttons than a lone OK changes the result, even if no
// case above lists that code.
TEST(NotificationCatalogue, everyOtherRowAnswersOkAlone) {
  const auto notices = noticesOf(kEditions[0]);
  int okAlone = 0;
  for (const TextCase& c : kTexts) {
    const NotificationData data =
        notices->composeNotification(Type::ERROR, static_cast<Code>(c.code), 0);
    // Exact equality, not a test for the OK flag: code 46 answers OK or CANCEL and must not count,
    // and code 149, whose only button is a custom one labelled "OK", has NONE as its options and
    // does not count either.
    if (data.options == Options(notification::OK) && data.buttons.isEmpty()) ++okAlone;
  }
  // 149 rows less 32 with other standard buttons and 21 with custom ones.
  EXPECT_EQ(okAlone, 149 - 32 - 21);
}

// The numbers are cast to Code without being checked, so this fixes how composeNotification treats
// a value that has no row: it returns a record with empty content and does not fail.
TEST(NotificationCatalogue, codesOutsideTheCatalogueGiveTheEmptyRecord) {
  const auto notices = noticesOf(kEditions[0]);
  // The values probe each kind of miss: below the range, zero, the gaps 63, 69, 122 and 148
  // between existing rows, the two numbers right after the last row at 161, and one far beyond it.
  // A lookup that used the code as an index would go wrong on the outer ones.
  for (int value : {-1, 0, 63, 69, 122, 148, 162, 163, 100000}) {
    SCOPED_TRACE(value);
    const NotificationData data =
        notices->composeNotification(Type::ERROR, static_cast<Code>(value), 3);
    // The code and the type come back as they were passed in, even with no notice found. So
    // data.code cannot serve to tell an empty record from a filled one; the texts and buttons can.
    EXPECT_EQ(static_cast<int>(data.code), value);
    EXPECT_EQ(data.type, Type::ERROR);
    EXPECT_TRUE(data.title.isEmpty() && data.message.isEmpty() && data.linkText.isEmpty());
    EXPECT_EQ(data.options, Options(notification::NONE));
    EXPECT_TRUE(data.buttons.isEmpty());
    EXPECT_FALSE(data.canDisable);
  }
}

// Two editions' services side by side: each words its notices as its own
// edition does.
TEST(NotificationCatalogue, sharedTitlesFollowTheEdition) {
  // The order of these two lines is part of the test. The edition with the project wording is made
  // first, so if the wording were kept in shared state, making the second service would switch the
  // first one to the map wording and the next check would read "marker".
  const auto ostrel = noticesOf(kEditions[1]);
  const auto quillon = noticesOf(kEditions[0]);
  // Asks for the title by itself, without composing a notice. The words are the same as the titles
  // of code 141 in kTexts, so a text changed in one place has to be changed in the other.
  EXPECT_EQ(ostrel->getTitle(NotificationService::Title::CONFIRM_TO_DELETE_MARKER),
            "Confirm to delete annotation");
  EXPECT_EQ(quillon->getTitle(NotificationService::Title::CONFIRM_TO_DELETE_MARKER),
            "Confirm to delete marker");
  // Made after the other, it changed nothing of the first.
  const NotificationData question =
      ostrel->composeNotification(Type::QUESTION, Code::CONFIRM_DELETE_PROJECT, 0);
  EXPECT_EQ(question.title, "Confirm to delete project");
  // The project wording is a sentence of its own, not the map wording with a word replaced: code
  // 125 says "delete map '%1'?" in the one edition and drops the noun in the other.
  EXPECT_EQ(question.message, "Are you sure you want to delete '%1'?");
  // Fails as soon as a shared title is added or removed, until the number is adjusted. Only one of
  // the titles is read directly above, so this is a reminder to look at the texts of a new one in
  // both editions.
  EXPECT_EQ(QMetaEnum::fromType<NotificationService::Title>().keyCount(), 11);
}

}  // namespace
