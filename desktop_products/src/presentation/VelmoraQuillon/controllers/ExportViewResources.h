#pragma once

// Makes the export menu and the layer export page
// ("qrc:/Sidebar/RightSidebar/Export/...") available; the resources of a
// static library are only linked in when asked for.
namespace quillon::controllers {
void initExportViewResources();
}
