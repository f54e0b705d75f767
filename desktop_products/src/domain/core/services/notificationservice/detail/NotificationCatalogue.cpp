/*
 * Holds the wording and behaviour of the notices as a table that is built once and then searched
 * by code. messages() supplies a row per code with title and sentences; makeCatalogue then changes
 * the rows that need more than the defaults, in the order plural flag, options, buttons, links,
 * canDisable, and finally sorts them. catalogueRow keeps the finished table for the life of the
 * program and finds a row by binary search, so the sort has to come last and nothing may change
 * afterwards. Texts are stored as untranslated literals; the notification service translates them
 * each time it composes a notice, so the table does not depend on the language.
 */
#include "domain/core/services/notificationservice/detail/NotificationCatalogue.h"

#include <QtGlobal>

#include <algorithm>
#include <vector>

namespace notification::detail {
namespace {

using Title = NotificationService::Title;

// The title argument of row() in one of three forms: a literal of its own, a title shared by
// several codes, or none. The helpers below build the forms, so that an entry in messages() says
// which one it means and at most one of the two fields is set. row() takes the struct apart again
// into the two title fields of the catalogue row.
struct TitlePart {
  // Source text of a title that reads the same in both wordings. Null when the title is shared or
  // absent; composeNotification tests for null before it translates.
  const char* text = nullptr;
  // Optional because a plain Title has no value to spare for "none": its first enumerator,
  // MAP_CREATED_IN_NEWER_VERSION, has the value 0 and is a real title.
  std::optional<Title> shared;
};
// Keeps the pointer and does not copy the characters, so `text` must outlive the catalogue. String
// literals do, and the entries in messages() pass literals wrapped in QT_TRANSLATE_NOOP, which
// marks them for extraction and yields the literal itself.
TitlePart titled(const char* text) { return {text, std::nullopt}; }
// For a title with a map and a project wording. The texts are not here but in
// NotificationService::getTitle, which chooses between them when the notice is composed;
// FAILED_TO_LOAD_MAP, for example, gives "Failed to load map" or "Failed to load project". Several
// codes can name the same title and so stay worded alike.
TitlePart shared(Title title) { return {nullptr, title}; }
// Both fields empty, so composeNotification leaves the title of the record empty.
// WARNING_LAYERS_WITH_DIFFERENT_CRS uses it: the notice consists of its message alone.
TitlePart untitled() { return {}; }

// Builds one row from the parts that differ for nearly every code. Options, buttons, link, plural
// flag and canDisable are not parameters: few rows need them, and makeCatalogue sets them later by
// code. A new notice therefore starts with an entry in messages() and needs a line in
// makeCatalogue when a plain OK does not suit it or its text contains "%n".
CatalogueRow row(Code code, TitlePart title, QVector<Sentence> message) {
  // Fields not assigned below keep the defaults of CatalogueRow, which are what a row ends up with
  // when no step of makeCatalogue names its code.
  CatalogueRow r;
  // The key of the row: the steps of makeCatalogue find rows by it, the final sort orders by it
  // and catalogueRow searches for it. It should occur once in the table, because rowOf changes the
  // first match, while the order of equal codes after std::sort is unspecified.
  r.code = code;
  // The two title fields are carried over as they are, also when empty. composeNotification looks
  // at the shared title first and at this one only if there is none, so a row with both would show
  // the shared title.
  r.title = title.text;
  r.sharedTitle = title.shared;
  // Taken by value and moved, so the sentence list that an entry builds in braces is handed over
  // without another copy. The order of the sentences is the order in which composeMessage joins
  // them.
  r.message = std::move(message);
  return r;
}

// Every code with a notice, its title and its sentences; options OK, no
// buttons and no link unless makeCatalogue says otherwise.
std::vector<CatalogueRow> messages() {
  // Mind the braces of the message: {{A, B}} is one sentence with a map and a project wording,
  // while {{A}, {B}} is two sentences that are both shown. In FAILED_TO_CREATE_APPLICATION_PATHS
  // the second of three sentences has two wordings, so the project wording shows sentence one, the
  // "projects" variant and sentence three. Sentences are joined before placeholders are filled, so
  // the numbers run through the whole message: the low-storage text for a project export has "%1"
  // in its first sentence and "%2" in its second. Both wordings of a sentence need the same
  // placeholders, as callers fill them without knowing the wording.
  return {
      row(Code::CANNOT_DELETE_PROJECT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot remove map '%1'."),
            QT_TRANSLATE_NOOP("NotificationService", "Cannot remove project '%1'.")}}),
      row(Code::CANNOT_DELETE_ITEM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot remove: '%1'.")}}),
      row(Code::CANNOT_DELETE_PROJECT_FILES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot remove the following map files: %1"),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Cannot remove the following project files: %1")}}),
      row(Code::FAILED_IMPORT_GEOTIFF,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot load the GeoTIFF file '%1'.")}}),
      row(Code::FAILED_IMPORT_GEOTIFF_EXPORT_LOGS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot load the GeoTIFF file '%1'.")},
           {QT_TRANSLATE_NOOP("NotificationService", "The map will now be discarded.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "Do you want to save the log files (needed for further analysis by support)?")}}),
      row(Code::FAILED_SAVE_BOUNDARY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not save boundary '%1'.")}}),
      row(Code::FAILED_CREATE_BOUNDARY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Boundary error")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to add a new boundary")}}),
      row(Code::FAILED_TO_LOAD_FILE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot load the file '%1'.")}}),
      row(Code::PROCESSING_FILES_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to stitch images")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "An error occurred while stitching the images.")}}),
      row(Code::PROCESSING_FILES_FAILED_EXPORT_LOGS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to stitch images")),
          {{QT_TRANSLATE_NOOP(
               "NotificationService",
               "An error occurred while stitching the images. The map will now be discarded.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "Do you want to save the log files (needed for further analysis by support)?")}}),
      row(Code::EXPORT_FAILED, titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to export")),
          {{QT_TRANSLATE_NOOP("NotificationService", "An error occurred while exporting.")}}),
      row(Code::TRIM_LAYERS_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to trim layers")),
          {{QT_TRANSLATE_NOOP("NotificationService", "One or more layers could not be trimmed.")}}),
      row(Code::GENERATE_INDICES_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Index generation failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "One or more indices could not be generated.")}}),
      row(Code::PROJECT_VERSION_NOT_SUPPORTED, shared(Title::MAP_CREATED_IN_NEWER_VERSION),
          {{QT_TRANSLATE_NOOP(
                "NotificationService",
                "To access this map please download and install the latest version of %1."),
            QT_TRANSLATE_NOOP(
                "NotificationService",
                "To access this project please download and install the latest version of %1.")}}),
      row(Code::FAILED_TO_CREATE_APPLICATION_PATHS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to create folders")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Could not create required application folders.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Interacting with maps will not be possible."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Interacting with projects will not be possible.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Please make sure that you have write access to the storage folder "
                              "or change the storage folder path from the settings menu")}}),
      row(Code::CONFIRM_CANCEL_SATELLITE_DOWNLOAD_PREVIEW,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to cancel download")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Stop downloading and leave the satellite data tool?")}}),
      row(Code::ZONATION_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to compute zonation")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Zonation for layer '%1' could not be computed.")}}),
      row(Code::IMPORT_ANNOTATION_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "The markers have an invalid format."),
            QT_TRANSLATE_NOOP("NotificationService", "The annotations have an invalid format.")}}),
      row(Code::PARSE_GEOMETRY_NO_SUPPORTED_GEOMETRY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "File '%1' does not contain any supported geometry.")}}),
      row(Code::FAILED_OPENING_DATABASE, shared(Title::MAP_STORAGE_ERROR),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Map database in folder '%1' could not be opened."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Project database in folder '%1' could not be opened.")}}),
      row(Code::SATELLITE_QUOTA_REACHED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Satellite download limit reached")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "You have reached your monthly satellite data download limit. Please "
                              "contact support.")}}),
      row(Code::FAILED_SAVE_OBSTACLE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not save obstacle '%1'.")}}),
      row(Code::FAILED_CREATE_OBSTACLE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Obstacle error")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to add a new obstacle")}}),
      row(Code::FAILED_CLOSING_DATABASE, shared(Title::MAP_STORAGE_ERROR),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Map database in folder '%1' could not be closed, maps may not open "
                              "correctly. Please try closing and reopening the application."),
            QT_TRANSLATE_NOOP(
                "NotificationService",
                "Project database in folder '%1' could not be closed, projects may not open "
                "correctly. Please try closing and reopening the application.")}}),
      row(Code::IMPORT_BOUNDARY_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "The boundaries have an invalid format.")}}),
      row(Code::IMPORT_OBSTACLE_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "The obstacles have an invalid format.")}}),
      row(Code::STORAGE_FOLDER_NOT_FOUND,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to find folder")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Failed to find the storage folder. Please make sure that the 'Data "
                              "Storage Folder' specified in the settings menu is accessible.")}}),
      row(Code::CONFIRM_STORAGE_FOLDER_AT_ROOT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Root folder selected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Selecting the root folder of a drive as the data storage folder is "
                              "not supported (selected folder was '%1').")}}),
      row(Code::NOT_ENOUGH_EMPTY_SPACE_ON_DISK_FOR_IMPORT_OR_MIGRATION,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Import failed")),
          {{QT_TRANSLATE_NOOP(
                "NotificationService",
                "Map '%1' could not be imported due to insufficient storage space on device."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Project '%1' could not be imported due to insufficient storage "
                              "space on device.")}}),
      row(Code::PROJECT_ALREADY_EXISTS_WILL_NOT_BE_IMPORTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Import failed")),
          {{QT_TRANSLATE_NOOP(
                "NotificationService",
                "Map '%1' already exists and will not be imported, please use the existing map."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Project '%1' already exists and will not be imported, please use "
                              "the existing project.")}}),
      row(Code::PROJECT_ALREADY_EXISTS_WILL_NOT_BE_MIGRATED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Migration failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Project '%1' already exists and will not be migrated, please use "
                              "the existing project.")}}),
      row(Code::FAILED_PROJECT_IMPORT_OR_MIGRATION,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Import failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Map '%1' had errors while trying to import its content. Please "
                              "check that the map was not already imported with a different name."),
            QT_TRANSLATE_NOOP(
                "NotificationService",
                "Project '%1' had errors while trying to import its content. Please check that the "
                "project was not already imported with a different name.")}}),
      row(Code::PROJECT_EXPORT_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to export")),
          {{QT_TRANSLATE_NOOP("NotificationService", "An error occurred while exporting the map."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "An error occurred while exporting the project.")}}),
      row(Code::PROJECT_RENAME_FAILED, shared(Title::FAILED_TO_RENAME_MAP),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to rename map '%1' to '%2'."),
            QT_TRANSLATE_NOOP("NotificationService", "Failed to rename project '%1' to '%2'.")}}),
      row(Code::PROJECT_SET_DESCRIPTION_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to save map description: %1"),
            QT_TRANSLATE_NOOP("NotificationService", "Failed to save project description: %1")}}),
      row(Code::ADD_ANNOTATION_ATTACHMENT_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to add attachment")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Annotation attachment '%1' could not be added.")}}),
      row(Code::WARN_SHARE_TO_CLOUD_ANNOTATION_HOLES_REMOVAL,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Holes are not supported in Brenmark")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "The selected annotations contain at least one hole. Holes are currently not "
              "supported by Brenmark and will be removed during upload.")}}),
      row(Code::COUCHBASE_DB_USE_ATTEMPT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Cannot load old data")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This version of %1 cannot load data that was generated with "
                              "versions older than version %2. To access your old data, please "
                              "uninstall this version of %1 and install version %3. Please contact "
                              "support if you need to obtain an installer for that version.")}}),
      row(Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Copy and create single polygons")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Attachments and description text will not be copied when creating "
                              "single polygons. The original polygon will not be affected.")}}),
      row(Code::WARN_PDF_CUSTOM_LOGO_FILE_SIZE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Exceeded recommended image size")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "A square image with file size not larger than 1MB is recommended.")}}),
      row(Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Failed to save custom PDF logo file, please try again.")}}),
      row(Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Failed to save custom PDF data, please try again.")}}),
      row(Code::SATELLITE_RATE_LIMIT_EXCEEDED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Please try again in a moment")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "We are sorry, but the satellite servers are currently overloaded. "
                              "Please wait at least 2 minutes and try again.")}}),
      row(Code::LOG_FILES_GATHER_ERROR,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Log file error")),
          {{QT_TRANSLATE_N_NOOP("NotificationService", "Failed to gather %n log file(s).")}}),
      row(Code::CONFIRM_DISCARD_OBSTACLE_CHANGES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard changes")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard the changes for this obstacle?")}}),
      row(Code::FAILED_TO_DETECT_DISK_SPACE,
          titled(
              QT_TRANSLATE_NOOP("NotificationService", "Unable to detect sufficient disk space")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Caution, the selected folder may not have sufficient disk space, data may fail to "
              "save unexpectedly. Please check you have sufficient disk space and write "
              "permissions or select another folder.")}}),
      row(Code::PROJECT_DELETE_FARM_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n project(s) failed to remove farm '%1'.")}}),
      row(Code::PROJECT_CREATION_FAILED_EXPORT_LOGS, shared(Title::FAILED_TO_LOAD_MAP),
          {{QT_TRANSLATE_NOOP(
               "NotificationService",
               "An error occurred while creating the map '%1', it will now be discarded.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "Do you want to save the log files (needed for further analysis by support)?")}}),
      row(Code::PROJECT_DELETE_CLIENT_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n project(s) failed to remove client '%1'.")}}),
      row(Code::PROJECT_DELETE_COMPANY_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n project(s) failed to remove organization '%1'.")}}),
      row(Code::PROJECT_DELETE_CROP_TYPE_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n project(s) failed to remove crop type '%1'.")}}),
      row(Code::PROJECT_DELETE_CROP_VARIETY_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Deletion failed")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n project(s) failed to remove crop variety '%1'.")}}),
      row(Code::PROJECT_SET_FARM_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to set project group")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to set the farm to '%1'.")}}),
      row(Code::PROJECT_SET_CLIENT_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to set project group")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to set the client to '%1'.")}}),
      row(Code::PROJECT_SET_COMPANY_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to set project group")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to set the organization to '%1'.")}}),
      row(Code::PROJECT_SET_CROP_TYPE_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to set project group")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to set the crop type to '%1'.")}}),
      row(Code::PROJECT_SET_CROP_VARIETY_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to set project group")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Failed to set the crop variety to '%1'.")}}),
      row(Code::FAILED_TO_RETRIEVE_SATELLITE_DATA,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Satellite data import failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Import of satellite data failed due to problems on the side of the "
                              "satellite data provider.")}}),
      row(Code::FAILED_TO_CREATE_SATELLITE_LAYERS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Layer creation failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "The creation of layers from the days you selected failed.")}}),
      row(Code::FAILED_MIGRATING_PROJECT_GROUPS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Migration failed")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Projects were migrated, but one or more project groups failed to be migrated. "
              "Please check the groups as you may need to set them again manually")}}),
      row(Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Error loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Failed to import images with GPS information as markers."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Failed to import images with GPS information as annotations.")}}),
      row(Code::IMPORT_ANNOTATIONS_FROM_GEOTAGGED_IMAGES_PARTIALLY_IMPORTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Warning loading file")),
          {{QT_TRANSLATE_NOOP(
                "NotificationService",
                "Failed to import one or more images with GPS information as markers."),
            QT_TRANSLATE_NOOP(
                "NotificationService",
                "Failed to import one or more images with GPS information as annotations.")}}),
      row(Code::SHARE_TO_CLOUD_LOW_DISK_SPACE_DETECTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Low storage space detected for creating the temporary files.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::FAILED_TO_GENERATE_INDEX_CALCULATOR_PREVIEW,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to generate preview")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "An error occurred while generating the index preview.")}}),
      row(Code::FAILED_TO_SAVE_CUSTOM_INDEX,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "An error occurred while saving the custom index.")}}),
      row(Code::FAILED_SAVE_LAYER,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not save layer '%1'.")}}),
      row(Code::FAILED_SAVE_PROJECT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to save")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not save map '%1'."),
            QT_TRANSLATE_NOOP("NotificationService", "Could not save project '%1'.")}}),
      row(Code::FAILED_TO_CREATE_AREA,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Invalid area")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "This is not a valid area. Please modify it such that no lines cross each other.")}}),
      row(Code::UNABLE_TO_START_SECOND_INSTANCE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Application already running")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "'%1' is already open, please close the current session to open a new session.")}}),
      row(Code::SHARE_TO_CLOUD_UPLOAD_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Upload failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "An error occurred while uploading to Brenmark. Please try again. If "
                              "the problem persists, please contact support.")}}),
      row(Code::SHARE_TO_CLOUD_ALLOWANCE_EXCEEDED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Project quota allowance exceeded")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "The maximum number of projects uploaded to Brenmark has been "
                              "reached. Please contact support.")}}),
      row(Code::SHARE_TO_CLOUD_CANCEL_NOT_POSSIBLE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Cancelation not possible")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "The uploaded layers have already begun processing on Brenmark. "
                              "Please manage your project directly on Brenmark.")}}),
      row(Code::EXPORT_INCOMPLETE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to export all items")),
          {{QT_TRANSLATE_NOOP("NotificationService", "An error occurred while exporting.")},
           {QT_TRANSLATE_NOOP("NotificationService", "One or more items might be missing.")}}),
      row(Code::PARSE_GEOMETRY_INCOMPLETE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Warning loading file")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "File '%1' contains geometry which is not supported and will not be displayed.")}}),
      row(Code::INVALID_PROJECT_FILE, shared(Title::FAILED_TO_LOAD_MAP),
          {{QT_TRANSLATE_NOOP("NotificationService", "Cannot load map because it is not a %1 map."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Cannot load project because it is not a %1 project.")}}),
      row(Code::PROJECT_LOAD_FAIL, shared(Title::FAILED_TO_LOAD_MAP),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n layer(s) or boundary(s) could not be loaded.")}}),
      row(Code::LOGIN_FAILED_USER_INFO,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to log in")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not log in.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "There was a problem retrieving your account information from the server.")}}),
      row(Code::LOGIN_FAILED_UNCONFIRMED_ACCOUNT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to log in")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not log in.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Please verify your email to confirm your account.")}}),
      row(Code::RESEND_CONFIRMATION_EMAIL_FAIL,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to send verification email")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Could not send verification email. Please check your email and "
                              "network connection.")}}),
      row(Code::LOGIN_FAILED_NETWORK_PROBLEM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to log in")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not log in.")},
           {QT_TRANSLATE_NOOP("NotificationService", "There was a network issue.")}}),
      row(Code::LOGIN_FAILED_SSL_PROBLEM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to log in")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not log in.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Unable to establish a secure connection.")}}),
      row(Code::AUTHENTICATION_FAILED_INVALID_CREDENTIALS,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to authenticate")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not authenticate.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Invalid e-mail and password combination.")}}),
      row(Code::AUTHENTICATION_FAILED_NETWORK_PROBLEM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to authenticate")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not authenticate.")},
           {QT_TRANSLATE_NOOP("NotificationService", "There was a network issue.")}}),
      row(Code::AUTHENTICATION_FAILED_SSL_PROBLEM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to authenticate")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not authenticate.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Unable to establish a secure connection.")}}),
      row(Code::AUTHENTICATION_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to authenticate")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not authenticate.")}}),
      row(Code::AUTHENTICATION_FAILED_NO_CLOUD_SERVICE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to authenticate")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Could not authenticate.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "No cloud service is configured in this build.")}}),
      row(Code::LOGOFF_WHILE_OFFLINE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to log out")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Log out failed. Check your network connection.")}}),
      row(Code::IMPORT_ANNOTATION_PARTIALLY_IMPORTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Warning loading file")),
          {{QT_TRANSLATE_NOOP("NotificationService", "One or more markers could not be loaded."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "One or more annotations could not be loaded.")}}),
      row(Code::SHARE_TO_CLOUD_CONFIRM_CANCEL_UPLOADING,
          titled(QT_TRANSLATE_NOOP("NotificationService",
                                   "Are you sure you want to cancel the upload?")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Are you sure you want to cancel uploading and discard any uploaded data?")}}),
      row(Code::CONFIRM_DISCARD_BOUNDARY_CHANGES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard changes")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard the changes for this boundary?")}}),
      row(Code::CONFIRM_DUPLICATE_AREA_ON_BOUNDARIES,
          titled(QT_TRANSLATE_NOOP("NotificationService",
                                   "Confirm to duplicate all area annotations onto boundaries")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Only area annotations can be duplicated. Attachments, descriptions, "
                              "point and line annotations will be discarded.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to duplicate all area annotations onto the "
                              "boundaries layer?")}}),
      row(Code::SATELLITE_INVALID_BOUNDARY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Some boundaries are hidden")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Some boundaries are either too small or too large for satellite data download. They "
              "were removed from the list of available boundaries.")}}),
      row(Code::LOW_DISK_SPACE_FOR_GEOTIFF_IMPORT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Importing the orthomosaic needs %1 of storage space."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Importing the GeoTIFF needs %1 of storage space.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %2 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::LOW_DISK_SPACE_FOR_PROJECT_EXPORT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Exporting the map needs %1 of storage space."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Exporting the project needs %1 of storage space.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %2 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      // The caller fills the needed and the available size, so every edition
      // takes the sentences with two values.
      row(Code::LOW_DISK_SPACE_FOR_LAYER_EXPORT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Exporting the GeoTIFFs needs %1 of storage space.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %2 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::LOW_DISK_SPACE_FOR_TRIMMING,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected for trimming.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::LOW_DISK_SPACE_FOR_INDEX_GENERATION,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Low storage space detected for generating indices.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::LOW_DISK_SPACE_FOR_INDEX_CALCULATION,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Low storage space detected for saving custom index.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::CONFIRM_DUPLICATE_ALL_ANNOTATION,
          titled(QT_TRANSLATE_NOOP("NotificationService",
                                   "Confirm to duplicate all annotations on this layer")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to duplicate all annotations and their "
                              "attachments on this layer?")}}),
      row(Code::LOW_DISK_SPACE_FOR_IMAGE_PROCESSING,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Low storage space detected for image processing.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::LOW_DISK_SPACE_FOR_OVERVIEWS_GENERATION,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Low storage space detected for overviews generation.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::LOW_DISK_SPACE_FOR_ZONATION_RENDERING,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Low storage space detected")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Low storage space detected for rendering the zonation.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "It seems that there is only %1 of available space left.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Continue anyway?")}}),
      row(Code::OVERVIEWS_GENERATION_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to generate overviews")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Overviews could not be generated.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "Without the overviews you will not be able to see any image on the map.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Did you run out of disk space?")}}),
      row(Code::SATELLITE_BOUNDARY_WITH_HOLES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Hole removed")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "The selected boundary contains at least one hole which was removed for satellite "
              "data download. Please use the trim function on the resulting layers if you want to "
              "remove the hole area from the downloaded data.")}}),
      row(Code::OVERVIEWS_GENERATION_CANCELLED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to generate overviews")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Generating the overviews was cancelled.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "Without the overviews you will not be able to see any image on the map.")}}),
      row(Code::MULTIGEOMETRIES_NOT_SUPPORTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Warning loading file")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "MultiPolygons and MultiLineStrings are not supported yet. Only the first Polygon or "
              "LineString in every MultiPolygon or MultiLineString was imported.")}}),
      row(Code::UNAVAILABLE_DATA_ITEM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Missing data")),
          {{QT_TRANSLATE_NOOP("NotificationService", "The selected item has missing data.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Please select the correct data storage folder (Settings > Data "
                              "storage folder).")}}),
      row(Code::UNSUPPORTED_ATTACHMENT_TYPE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Unsupported attachment type")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "The file type '*.%1' of the selected attachment is unsupported.")}}),
      row(Code::WEATHER_CONDITION_NOT_SET,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Please choose a weather condition")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "For more accurate radiometric correction, the weather condition "
                              "during the flight should be specified.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "If weather conditions are unknown, leave unselected.")}}),
      row(Code::OBSTACLES_HOLES_NOT_SUPPORTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Hole removed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "At least one hole was removed when creating the obstacle.")}}),
      row(Code::GRAPHICS_CONFIGURATION_NOT_SUPPORTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Graphics configuration not supported")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Old graphics card driver detected (Graphics card: %1, Renderer: %2, "
                              "Driver version: %3). Please close %4 to download and update your "
                              "graphics card driver. Otherwise you may encounter problems.")}}),
      row(Code::CONFIRM_DISCARD_UNSAVED_PROJECT, shared(Title::CONFIRM_TO_DISCARD_MAP),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard this unsaved map?"),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard this unsaved project?")}}),
      row(Code::CONFIRM_DISCARD_UNSAVED_BOUNDARY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard boundary")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard this unsaved boundary?")}}),
      row(Code::CONFIRM_DELETE_PROJECT, shared(Title::CONFIRM_TO_DELETE_MAP),
          {{QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete map '%1'?"),
            QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")}}),
      row(Code::WARNING_LAYERS_WITH_DIFFERENT_CRS, untitled(),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Cannot upload layers with different coordinate reference systems "
                              "(CRS) to Brenmark. Please select a different layer.")}}),
      row(Code::CONFIRM_DISCARD_UNSAVED_OBSTACLE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard obstacle")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard this unsaved obstacle?")}}),
      row(Code::CONFIRM_CANCEL_PROCESSING,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to cancel processing")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to cancel processing?")}}),
      row(Code::CONFIRM_REMOVE_LAYER,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete layer")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Deleting layers cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to proceed?")}}),
      row(Code::CONFIRM_DELETE_BOUNDARY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete boundary")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This action is permanent and cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")}}),
      row(Code::CONFIRM_PROJECT_FILE_IMPORT, shared(Title::CONFIRM_TO_IMPORT_MAP),
          {{QT_TRANSLATE_NOOP("NotificationService", "Importing map '%1'."),
            QT_TRANSLATE_NOOP("NotificationService", "Importing project '%1'.")},
           {QT_TRANSLATE_NOOP(
               "NotificationService",
               "This will create a copy of the data inside the data folder of %2. Click 'Continue' "
               "to proceed or if you would like to move the data click 'Move'.")}}),
      row(Code::CONFIRM_DELETE_OBSTACLE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete obstacle")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This action is permanent and cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")}}),
      row(Code::CONFIRM_EXPORT_WITH_UNAVAILABLE_DATA_ITEMS, shared(Title::CONFIRM_TO_EXPORT_MAP),
          {{QT_TRANSLATE_NOOP(
                "NotificationService",
                "Map '%1' contains one or more layer files which are unavailable. These layers "
                "will not be included in the export. Continue with export?"),
            QT_TRANSLATE_NOOP(
                "NotificationService",
                "Project '%1' contains one or more layer files which are unavailable. These layers "
                "will not be included in the export. Continue with export?")}}),
      row(Code::CONFIRM_DELETE_CUSTOM_INDEX,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete index")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This action is permanent and cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")}}),
      row(Code::CONFIRM_DELETE_PROJECT_CROP_VARIETY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete crop variety")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "This will ungroup any projects that have '%1' selected.")}}),
      row(Code::CONFIRM_DELETE_PROJECT_CROP_TYPE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete crop type")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "This will ungroup any projects that have '%1' selected.")}}),
      row(Code::CONFIRM_DELETE_PROJECT_FARM,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete farm")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "This will ungroup any projects that have '%1' selected.")}}),
      row(Code::CONFIRM_DELETE_PROJECT_CLIENT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete client")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "This will ungroup any projects that have '%1' selected.")}}),
      row(Code::CONFIRM_DELETE_PROJECT_COMPANY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete organization")),
          {{QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "This will ungroup any projects that have '%1' selected.")}}),
      row(Code::FAILED_IMPORTING_IMAGE_FOLDER,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Import failed")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Could not find image files in the selected folder. No images were added.")}}),
      row(Code::CONFIRM_DELETE_ANNOTATION, shared(Title::CONFIRM_TO_DELETE_MARKER),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This action is permanent and cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService", "Are you sure you want to delete '%1'?")}}),
      row(Code::CONFIRM_DELETE_ATTACHMENT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete attachment")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This action is permanent and cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to delete this attachment?")}}),
      row(Code::CONFIRM_DISCARD_ANNOTATION_CHANGES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard changes")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard the changes for this marker?"),
            QT_TRANSLATE_NOOP(
                "NotificationService",
                "Are you sure you want to discard the changes for this annotation?")}}),
      row(Code::REVERT_CHANGE_OF_AREA,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Revert change of area?")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to revert the changes made to this area?")}}),
      row(Code::REVERT_CHANGE_OF_LINE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Revert change of line?")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to revert the changes made to this line?")}}),
      row(Code::REVERT_POINT_POSITION,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Revert point position?")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Are you sure you want to revert to the previous position of this point?")}}),
      row(Code::CONFIRM_DISCARD_UNSAVED_ANNOTATION, shared(Title::CONFIRM_TO_DISCARD_MARKER),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard this unsaved marker?"),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to discard this unsaved annotation?")}}),
      row(Code::NOTIFY_USER_OWNERSHIP_OF_PROJECTS, shared(Title::MAPS_AND_ACCOUNT_NOTIFICATION),
          {{QT_TRANSLATE_NOOP(
                "NotificationService",
                "Maps created with this account will only be accessible with these credentials. If "
                "you log in with another account, you will not see these maps."),
            QT_TRANSLATE_NOOP("NotificationService",
                              "Projects created with this account will only be accessible with "
                              "these credentials. If you log in with another account, you will not "
                              "see these projects.")}}),
      row(Code::TRIM_LAYER_NO_INTERSECT,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Trimming not possible")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This boundary does not intersect with any layer.")}}),
      row(Code::CONFIRM_DELETE_ALL_ANNOTATION,
          titled(QT_TRANSLATE_NOOP("NotificationService",
                                   "Confirm to delete all annotations on this layer")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "This action is permanent and cannot be undone.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Are you sure you want to delete all annotations and their "
                              "attachments from this layer?")}}),
      row(Code::OVERVIEWS_GENERATION_FOR_IMPORTING_IMAGES_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to generate overviews")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Overviews could not be generated due to low storage space.")}}),
      row(Code::FAILED_IMPORTING_ONE_BAND_IMAGE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Import failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Imported file is not supported. Please import an orthomosaic.")}}),
      row(Code::CONFIRM_TO_OVERWRITE_FILES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to overwrite files")),
          {{QT_TRANSLATE_NOOP(
              "NotificationService",
              "Some files already exist. Are you sure you want to overwrite them?")}}),
      row(Code::EXPORT_FAILED_WITH_MESSAGE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Failed to export")),
          {{QT_TRANSLATE_NOOP("NotificationService", "An error occurred while exporting. %1")}}),
      row(Code::CONFIRM_REMOVE_IMAGE_FILES,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Confirm to remove image files")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "Are you sure you want to remove %n image file(s)?")}}),
      row(Code::FAILED_IMPORTING_MORE_IMAGE_FOLDER,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Import failed")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Could not find additional '%1' image files in the selected folder. "
                              "No images were added.")}}),
      row(Code::INCONSISTENT_CORRECTION_TYPE,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Radiometric correction type")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "Data inconsistency detected. Radiometric correction has been "
                              "disabled as radiometrically corrected results will be inconsistent. "
                              "Continued processing is not advised.")}}),
      row(Code::STORAGE_MIGRATION_FAILED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Data migration has failed.")),
          {{QT_TRANSLATE_NOOP("NotificationService", "The migration of your data has failed.")}}),
      row(Code::IMAGES_NOT_CONNECTED,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Images left out")),
          {{QT_TRANSLATE_N_NOOP("NotificationService",
                                "%n image(s) not connected by any feature match to the largest "
                                "group of images were left out of the map: %1")}}),
      row(Code::STORAGE_FOLDER_READ_ONLY,
          titled(QT_TRANSLATE_NOOP("NotificationService", "Storage folder is read-only")),
          {{QT_TRANSLATE_NOOP("NotificationService",
                              "The folder '%1' is on a read-only volume: nothing can be saved "
                              "there.")},
           {QT_TRANSLATE_NOOP("NotificationService",
                              "Please make the volume writable or change the storage folder path "
                              "from the settings menu.")}}),
  };
}

// Gives the rows of the listed codes the same standard options. The codes are the numeric values
// of Code, the same numbers the prefix shows (EXPORT_FAILED is 11, shown as "R0011"). The compiler
// cannot check them against the names: if an enumerator changed its value, the options would move
// to whichever row then has the old number. Unlike setButtons, the function passes over a number
// that has no row.
void setOptions(std::vector<CatalogueRow>& rows, Options options,
                std::initializer_list<int> codes) {
  // Walks the rows and looks each code up in the list, not the other way round, so a listed number
  // without a row is just not met. The cost is rows times list length, which is paid once, when
  // the catalogue is built.
  for (CatalogueRow& r : rows) {
    // The cast is needed because Code does not convert to int by itself in the comparison with the
    // plain numbers of the list. The order of the numbers does not matter here, and a number
    // listed twice has no further effect.
    if (std::find(codes.begin(), codes.end(), static_cast<int>(r.code)) != codes.end()) {
      // Replaces the options and does not add to them, so the default OK is gone unless the caller
      // names it again, as the call with OK | CANCEL does. When two calls list the same code, the
      // later one decides.
      r.options = options;
    }
  }
}

// Gives write access to the row of a code while the catalogue is being built. The code must have
// an entry in messages(): the result of the search is dereferenced without a test, so a missing
// row would be undefined behaviour and not an error message. Whoever removes an entry from
// messages() has to remove its code from the plural list, the button calls, the link calls and the
// canDisable line as well.
CatalogueRow& rowOf(std::vector<CatalogueRow>& rows, Code code) {
  // A linear search, since the rows are still in the order of messages() and become sorted only at
  // the end of makeCatalogue. The reference stays valid as long as no row is added or removed; the
  // steps that use it change rows in place.
  return *std::find_if(rows.begin(), rows.end(),
                       [code](const CatalogueRow& r) { return r.code == code; });
}

// Gives the rows of the listed codes buttons with their own labels instead of the standard
// options. Each pair joins the option that is reported as the answer with the source text of its
// label. The two are independent, so a label may read "OK" over an option that is not OK. The
// codes are numeric values of Code, and each of them needs a row, as the lookup goes through
// rowOf.
void setButtons(std::vector<CatalogueRow>& rows, std::initializer_list<int> codes,
                QVector<QPair<Option, const char*>> buttons) {
  // One search per listed code. The same button list goes to all of them, so codes can share a
  // call only if labels, options and order are the same.
  for (int code : codes) {
    // The number is turned back into a Code without a check. A number that belongs to no row would
    // not be skipped here as it is in setOptions; it would break the precondition of rowOf.
    CatalogueRow& r = rowOf(rows, static_cast<Code>(code));
    // Clears the default OK, or options set earlier, so that the row does not offer standard
    // answers beside its labelled ones; composeNotification copies both fields to the record. For
    // this to hold, setButtons has to run after any setOptions call that names the same code.
    r.options = NONE;
    // Replaces a list set before. The order is kept: composeNotification appends the buttons to
    // the record one by one in this order and translates each label on the way. With several codes
    // the rows share one list through Qt's implicit sharing, so the assignment copies no elements.
    r.buttons = buttons;
  }
}

// Adds a link to the row of one code, which must exist. The row stores which page is meant and not
// its address, because the address belongs to the edition: linkUrl picks it from the identity of
// the service when a notice is composed. Options and buttons stay untouched, so a notice can have
// a link next to either of them.
void setLink(std::vector<CatalogueRow>& rows, Code code, Link link, const char* text) {
  CatalogueRow& r = rowOf(rows, code);
  // Also the switch for the text below: composeNotification fills the link text and the address
  // only when this is not Link::NONE. A new kind of link needs a case in linkUrl too, otherwise
  // its address comes out empty.
  r.link = link;
  // The source text, translated when the notice is composed. It must not be null for a row that
  // has a link, because it goes to the translation without a test, unlike the title.
  r.linkText = text;
}

// Builds the finished table from messages() in steps that each change rows in place. The steps
// depend on their order in two ways: setButtons clears the options and so follows setOptions, and
// the sort by code ends the work because catalogueRow relies on it. The function runs once, on the
// first lookup.
std::vector<CatalogueRow> makeCatalogue() {
  // A complete set of rows with default behaviour. From here on none is added or removed, so a
  // code that has no entry in messages() cannot get one through the steps below.
  std::vector<CatalogueRow> rows = messages();

  // These are the rows whose text contains "%n" and is marked with QT_TRANSLATE_N_NOOP; the two
  // have to be kept in step. For a row in this list composeMessage passes the count to the
  // translation, which picks the plural form and puts the number in. A row with "%n" that is not
  // listed would be translated with -1, meaning no count, and would show "%n" as it stands.
  // Notices of these codes should be raised with their count, since showNotification passes 0 and
  // the text would then speak of 0 items.
  for (Code code : {Code::LOG_FILES_GATHER_ERROR, Code::PROJECT_DELETE_FARM_FAILED,
                    Code::PROJECT_DELETE_CLIENT_FAILED, Code::PROJECT_DELETE_COMPANY_FAILED,
                    Code::PROJECT_DELETE_CROP_TYPE_FAILED, Code::PROJECT_DELETE_CROP_VARIETY_FAILED,
                    Code::PROJECT_LOAD_FAIL, Code::CONFIRM_REMOVE_IMAGE_FILES,
                    Code::IMAGES_NOT_CONNECTED}) {
    // Holds for the row as a whole, so each of its sentences is translated with the count.
    // Numbered placeholders are not affected: in "%n project(s) failed to remove farm '%1'." a
    // count of 2 gives "2 project(s) failed to remove farm '%1'." without a translation, and the
    // caller still fills in the name.
    rowOf(rows, code).plural = true;
  }

  // The plain yes-or-no questions. The gaps in the number runs are meant to be read closely: 131
  // is absent because it gets labelled buttons below, and 133 because it gets YES | CANCEL. The
  // numbers 126 and 140 are in none of the lists of this function, so rows with these codes would
  // keep the default OK. When a range is extended, a number that slips in changes which answers
  // its notice offers.
  setOptions(rows, YES | NO,
             {5,   10,  16,  45,  48,  100, 101, 123, 124, 125, 127, 128, 129, 130, 132,
              134, 135, 136, 137, 138, 139, 141, 142, 143, 144, 145, 146, 147, 154, 156});
  // Here OK has to be named again, as the options are replaced and not extended. An answer handler
  // for this code has to expect OK or CANCEL and not YES or NO.
  setOptions(rows, OK | CANCEL, {46});
  // Differs from the questions above in its negative answer: declining is reported as CANCEL, so a
  // handler that waits for NO would not see it.
  setOptions(rows, YES | CANCEL, {133});

  // From here on rows get labels of their own, and their standard options become NONE. The label
  // "Download now" answers OK, so a caller attaches the download to OK; "Cancel" answers CANCEL.
  // The labels carry the translation macro with the context the service looks up, as the titles
  // and sentences do.
  setButtons(rows, {14},
             {{CANCEL, QT_TRANSLATE_NOOP("NotificationService", "Cancel")},
              {OK, QT_TRANSLATE_NOOP("NotificationService", "Download now")}});
  // "Retry" is reported as OK. The next call gives the same two options to another code but labels
  // CANCEL differently, which is why the two codes cannot share one call.
  setButtons(rows, {58},
             {{CANCEL, QT_TRANSLATE_NOOP("NotificationService", "Cancel")},
              {OK, QT_TRANSLATE_NOOP("NotificationService", "Retry")}});
  // The way back is labelled "Back to selection" but is still the option CANCEL. A handler that
  // treats CANCEL as giving up altogether would not do what this label promises.
  setButtons(rows, {59},
             {{CANCEL, QT_TRANSLATE_NOOP("NotificationService", "Back to selection")},
              {OK, QT_TRANSLATE_NOOP("NotificationService", "Retry")}});
  // the low-storage questions
  setButtons(rows, {64, 103, 104, 105, 106, 107, 108, 110, 111, 112},
             {{YES, QT_TRANSLATE_NOOP("NotificationService", "Continue")},
              {CANCEL, QT_TRANSLATE_NOOP("NotificationService", "Cancel")}});
  // The label "OK" stands over the option NO here: it closes the notice without sending anything,
  // while "Resend Email" answers YES. Code that handles the answer has to go by the option;
  // testing for OK would match neither button.
  setButtons(rows, {81},
             {{YES, QT_TRANSLATE_NOOP("NotificationService", "Resend Email")},
              {NO, QT_TRANSLATE_NOOP("NotificationService", "OK")}});
  // The question is whether to cancel, so agreeing to cancel the upload is YES and not CANCEL. NO
  // leaves the upload running. Neither button reports CANCEL, so an action attached to that option
  // would not be reached through them.
  setButtons(rows, {99},
             {{YES, QT_TRANSLATE_NOOP("NotificationService", "Yes, cancel upload")},
              {NO, QT_TRANSLATE_NOOP("NotificationService", "No")}});
  // NO comes first in this list and YES second, the reverse of the call before it. The order is
  // part of the data and is passed on to the record, so a reader of the buttons should pick them
  // by option and not by position.
  setButtons(rows, {109},
             {{NO, QT_TRANSLATE_NOOP("NotificationService", "No")},
              {YES, QT_TRANSLATE_NOOP("NotificationService", "Yes, duplicate all")}});
  // The option behind a button decides the action: "OK" answers CANCEL here.
  setButtons(rows, {119},
             {{OK, QT_TRANSLATE_NOOP("NotificationService", "Apply without")},
              {CANCEL, QT_TRANSLATE_NOOP("NotificationService", "OK")}});
  // Two different outcomes hide behind the common pair: OK goes on, and CANCEL is labelled "Close
  // application". A caller that ignores CANCEL, as it could for a mere dismissal, would leave that
  // button without its effect.
  setButtons(rows, {121},
             {{OK, QT_TRANSLATE_NOOP("NotificationService", "Proceed")},
              {CANCEL, QT_TRANSLATE_NOOP("NotificationService", "Close application")}});
  // Three answers, so a third option is needed: YES_TO_ALL carries "Move", YES carries "Continue"
  // and CANCEL stops. YES_TO_ALL does not refer to several items here; it just tells the second
  // positive answer from the first. Handlers need a branch for each of the three.
  setButtons(rows, {131},
             {{CANCEL, QT_TRANSLATE_NOOP("NotificationService", "Cancel")},
              {YES_TO_ALL, QT_TRANSLATE_NOOP("NotificationService", "Move")},
              {YES, QT_TRANSLATE_NOOP("NotificationService", "Continue")}});
  // A single button with the same answer as the default option, but supplied as a labelled button:
  // the row has options NONE and one entry in its list. Code that looks only at the options of the
  // record would find no answer for this code.
  setButtons(rows, {149}, {{OK, QT_TRANSLATE_NOOP("NotificationService", "OK")}});
  // The same two options in the same order as for "Yes, duplicate all" above, with the positive
  // label naming the deletion. The caller attaches the deletion to YES, and NO leaves everything
  // as it is.
  setButtons(rows, {151},
             {{NO, QT_TRANSLATE_NOOP("NotificationService", "No")},
              {YES, QT_TRANSLATE_NOOP("NotificationService", "Yes, delete all")}});

  // The links name their rows by enumerator and not by number, so they stay with their notice even
  // if its value changes. This row and the next are two variants of the failed stitching, one of
  // them with the question about saving the log files, and both point to the same page.
  setLink(rows, Code::PROCESSING_FILES_FAILED, Link::ERROR_STITCHING_LEARN_MORE,
          QT_TRANSLATE_NOOP("NotificationService", "Learn more"));
  // Link and text repeat those of the call above, because setLink takes one code at a time. As
  // context and source text are the same, one translation of "Learn more" serves all rows that use
  // it, and a change of wording in one call creates a second text to translate.
  setLink(rows, Code::PROCESSING_FILES_FAILED_EXPORT_LOGS, Link::ERROR_STITCHING_LEARN_MORE,
          QT_TRANSLATE_NOOP("NotificationService", "Learn more"));
  // The same label as above but another target: the row leads to the page about sharing to the
  // cloud. Its text asks the user to try again, and the link is an addition to the answers the row
  // offers, not a replacement for them.
  setLink(rows, Code::SHARE_TO_CLOUD_UPLOAD_FAILED, Link::SHARE_TO_CLOUD_DEMO,
          QT_TRANSLATE_NOOP("NotificationService", "Learn more"));
  // Shares the target of the failed upload. Which address that is depends on the edition; for a
  // service made with an empty identity the address is empty, while the label is still filled in,
  // so the presence of a text does not prove that there is a page.
  setLink(rows, Code::SHARE_TO_CLOUD_ALLOWANCE_EXCEEDED, Link::SHARE_TO_CLOUD_DEMO,
          QT_TRANSLATE_NOOP("NotificationService", "Learn more"));
  // A target and a label of its own. The message of this code only says that the migration failed,
  // so the link is the part of the notice that offers a next step.
  setLink(rows, Code::STORAGE_MIGRATION_FAILED, Link::CONTACT_SUPPORT,
          QT_TRANSLATE_NOOP("NotificationService", "Contact support for help"));

  // The flag is copied to the record by composeNotification, and no other row has it set in this
  // function. To let another notice be disabled, add a line like this one for its code before the
  // sort or after it; rowOf does not depend on the order.
  rowOf(rows, Code::CONFIRM_MULTIPOLYGON_METADATA_NOT_INHERITED_BY_DESCENDANTS).canDisable = true;

  // Orders the rows by the numeric value of their code, which the binary search in catalogueRow
  // requires. It also frees messages() from any order, so a new entry may stand wherever it reads
  // best. Sorting moves whole rows, so a reference from rowOf taken before this point would
  // afterwards refer to a different row; the calls above use theirs at once.
  std::sort(rows.begin(), rows.end(),
            [](const CatalogueRow& a, const CatalogueRow& b) { return a.code < b.code; });
  return rows;
}

}  // namespace

// Finds the row of a code, or null when the code has no notice; composeNotification then returns a
// record with empty texts. The pointer refers into the table below, which is neither changed nor
// destroyed before the program ends, so callers may keep it and must not delete it.
const CatalogueRow* catalogueRow(Code code) {
  // Built on the first call. The language guarantees that the initialisation of a local static
  // runs once even when several threads arrive together, the others waiting for it, and the table
  // is constant from then on. That is why notices can be composed on different threads without a
  // lock.
  static const std::vector<CatalogueRow> rows = makeCatalogue();
  // Yields the first row whose code is not less than the wanted one, which is not yet a match. In
  // a table with the codes 10, 12 and 14, a search for 12 stops at 12, a search for 13 stops at 14
  // and a search for 15 reaches the end. The comparison must use the same order as the sort in
  // makeCatalogue.
  const auto found = std::lower_bound(rows.begin(), rows.end(), code,
                                      [](const CatalogueRow& r, Code c) { return r.code < c; });
  // Sorts out the two ways to miss: past the end, and at the next larger code. The test for the
  // end has to come first, because the end must not be dereferenced. `&*found` turns the iterator
  // into the plain pointer that is returned.
  return found != rows.end() && found->code == code ? &*found : nullptr;
}

}  // namespace notification::detail
