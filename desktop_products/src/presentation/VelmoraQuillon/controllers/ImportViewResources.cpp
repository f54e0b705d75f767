#include "presentation/VelmoraQuillon/controllers/ImportViewResources.h"

#include <QtCore>

// Outside any namespace, as the resource initialiser's name must be.
static void initResources() { Q_INIT_RESOURCE(importpages); }

namespace quillon::controllers {
void initImportViewResources() { initResources(); }
}  // namespace quillon::controllers
