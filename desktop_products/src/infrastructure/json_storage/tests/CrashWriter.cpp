// Saves projects in an endless loop until it is killed. The crash-safety test
// starts it on a record folder, kills it at a random moment and checks that
// the folder holds a state the writer really had.
//
// The states are those of CrashStates.h; the writer continues from the state
// it finds. The first byte of the watch file (the second argument) is '1'
// while a record file is being written and '0' otherwise, so that the test
// can tell which kills came in the middle of a write.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "domain/storage/Project.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "infrastructure/json_storage/detail/DurableFile.h"
#include "infrastructure/json_storage/tests/CrashStates.h"

namespace {

int gWatchFile = -1;

// Record files, not their hidden backups.
void markRecordFileWrites(const QString& path, bool writing) {
  if (QFileInfo(path).fileName().startsWith('.')) return;
  if (::pwrite(gWatchFile, writing ? "1" : "0", 1, 0) != 1) std::_Exit(5);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 3) return 2;
  gWatchFile = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (gWatchFile < 0 || ::pwrite(gWatchFile, "0", 1, 0) != 1) return 5;
  json_storage::detail::setWriteWatcher(markRecordFileWrites);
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
