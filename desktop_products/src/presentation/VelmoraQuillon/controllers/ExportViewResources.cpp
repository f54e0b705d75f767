#include "presentation/VelmoraQuillon/controllers/ExportViewResources.h"

#include <QtCore>

// Outside any namespace, as the resource initialiser's name must be.
static void initResources() { Q_INIT_RESOURCE(export); }

namespace quillon::controllers {
void initExportViewResources() { initResources(); }
}  // namespace quillon::controllers
