#pragma once

// The export controllers as QML sees them: "ExportPdfController" and
// "UserStaticDataController"
// (creatable) and "UserContactDetails" (uncreatable) in com.velmora.Backend
// 1.0, and the pages of this folder in the resources
// (qrc:/qml/Dashboard/Sidebar/Settings/CustomPdfReportMenu.qml). Called once by
// the export types' registrator, on the main thread, before QML is loaded.

namespace exportControllers {

void registerQmlTypes();

}  // namespace exportControllers
