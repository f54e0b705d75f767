#pragma once

// Makes the import page and the processing options dialog
// ("qrc:/Sidebar/LeftSidebar/Import/...") available; the resources of a static
// library are only linked in when asked for.
namespace quillon::controllers {
void initImportViewResources();
}
