#pragma once

// What follows when the record store had to set aside record files it could
// not read: the user is told which files went where, and when the project
// file was among them, the projects are made again from the layer records
// whose data files are still in the Data folder, so that neither the maps'
// rasters nor the start page's list are lost without a word.
//
// Layers that belonged together come back together: one processing run's
// outputs (made within a second of each other) and layers derived from
// another (an index, zones). Names, descriptions, groups and boundaries were
// kept only in the lost file: the projects get a name with the date of their
// first layer. Runs on the thread that owns the store's use at start (the
// main thread), before the start page reads the projects.

#include <QString>
#include <QStringList>

namespace interfaces::storage {
class DataStorageInterface;
}
class NotificationService;

namespace projectService {

struct RecoveryOutcome {
  QStringList setAside;    // the files the store moved aside, as they are named now
  int projectsMade = 0;    // projects made again from their layers
  bool allSaved = true;    // false when a made project could not be stored
};

// Reads every record type of `store` (so that each unreadable file is found
// now), and does nothing more when none was set aside. Otherwise makes the
// projects again when the project file was set aside and shows one ERROR
// notice (FAILED_OPENING_DATABASE, naming the store's folder) that lists the
// files and how many projects were made. A layer is made again when its data
// file lies in `dataFolder`.
RecoveryOutcome recoverSetAsideRecords(interfaces::storage::DataStorageInterface& store,
                                       const QString& dataFolder, NotificationService& notices);

}  // namespace projectService
