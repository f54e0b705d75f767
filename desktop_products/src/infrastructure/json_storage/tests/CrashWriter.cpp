// Saves projects in an endless loop until it is killed. The crash-safety test
// starts it on a record folder, kills it at a random moment and checks that
// the folder holds a state the writer really had.
//
// The states are those of CrashStates.h; the writer continues from the state
// it finds.

#include <QCoreApplication>
#include <QString>

#include <cstdio>

#include "domain/storage/Project.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "infrastructure/json_storage/tests/CrashStates.h"

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2) return 2;
  json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
  if (!store.openStorage(QString::fromLocal8Bit(argv[1]))) return 3;
  const auto counter = store.loadProject(json_storage::testing::kCounter);
  int step = counter ? counter->getName().toInt() : 0;
  std::printf("ready\n");
  std::fflush(stdout);
  for (;;) {
    ++step;
    data::storage::Project project;
    project.setId(json_storage::testing::slotId(step));
    project.setName(QString::number(step));
    if (!store.saveProject(project)) return 4;
    project.setId(json_storage::testing::kCounter);
    if (!store.saveProject(project)) return 4;
  }
}
