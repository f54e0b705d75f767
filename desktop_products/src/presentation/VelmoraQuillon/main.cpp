// The emergency-response edition.
#include <memory>

#include "application/desktop_common/settings/ApplicationSettings.h"
#include "application/desktop_quillon_assembly/entities/VelmoraQuillonProduct.h"
#include "presentation/VelmoraQuillon/controllers/QmlRegistrator.h"
#include "presentation/launch/RunApplication.h"

int main(int argc, char** argv) {
  // Kept until the process ends, as the types it registers are.
  static QmlRegistrator editionRegistrator;
  auto edition = std::make_unique<VelmoraQuillonProduct>(nullptr);
  // The platform store, under the edition's name.
  static ApplicationSettings settings(edition->name());
  return launch::runApplication(argc, argv, std::move(edition), &editionRegistrator, settings);
}
