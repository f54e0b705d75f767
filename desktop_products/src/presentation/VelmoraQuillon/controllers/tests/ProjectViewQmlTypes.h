#pragma once

// The QML types and pages that this edition's project-view pages use,
// registered by the registrators the application runs at start-up, in its
// order, so that a window test shows a page as the application does.

#include <mutex>

#include "UiToolkit/quickwidgets/QmlRegistrator.h"
#include "application/desktop_common/registration/QmlRegistrator.h"
#include "domain/core/qml/QmlRegistrator.h"
#include "domain/export/registration/QmlRegistrator.h"
#include "domain/import/QmlRegistrator.h"
#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"

namespace quillon::controllers::testing {

inline void registerProjectViewQmlTypes() {
  static std::once_flag once;
  std::call_once(once, [] {
    core::QmlRegistrator().registerTypes();
    QmlRegistrator().registerTypes();
    application::QmlRegistrator().registerTypes();  // the services the pages take
    application::exports::QmlRegistrator().registerTypes();  // the export and share pages
    application::imports::QmlRegistrator().registerTypes();  // the import and scan pages
    quick::widgets::QmlRegistrator().registerTypes();        // the pages' file dialogs
  });
}

}  // namespace quillon::controllers::testing
