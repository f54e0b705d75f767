#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

#include "domain/storage/Boundary.h"
#include "domain/storage/GroupRecords.h"
#include "domain/storage/IndexFormula.h"
#include "domain/storage/Layer.h"
#include "domain/storage/Project.h"

namespace interfaces::storage {

// The record store through which the application reads and writes its records.
// Per record type: a load by id (an empty pointer when there is none), a save
// that inserts or replaces the record with the same id, a remove (true when the
// id was stored and is gone), and a load of all records in no defined order.
// The slot order below is part of the interface: for boundaries and the five
// group types the load-all comes before the remove.
class DataStorageInterface {
 public:
  virtual ~DataStorageInterface() = default;

  virtual bool openStorage(QString path) = 0;
  virtual bool closeStorage() = 0;
  virtual bool isStorageOpened() = 0;
  virtual QString getStoragePath() = 0;
  // The names, without folder, of the store's data files.
  virtual QStringList getStorageFiles() = 0;

  virtual std::shared_ptr<data::storage::Project> loadProject(QUuid id) = 0;
  virtual bool saveProject(const data::storage::Project& project) = 0;
  virtual bool removeProject(QUuid id) = 0;
  virtual std::vector<std::shared_ptr<data::storage::Project>> loadProjects() = 0;

  virtual std::shared_ptr<data::storage::Boundary> loadBoundary(QUuid id) = 0;
  virtual bool saveBoundary(const data::storage::Boundary& boundary) = 0;
  virtual std::vector<std::shared_ptr<data::storage::Boundary>> loadBoundaries() = 0;
  virtual bool removeBoundary(QUuid id) = 0;

  virtual std::shared_ptr<data::storage::Layer> loadLayer(QUuid id) = 0;
  virtual bool saveLayer(const data::storage::Layer& layer) = 0;
  virtual bool removeLayer(QUuid id) = 0;
  virtual std::vector<std::shared_ptr<data::storage::Layer>> loadLayers() = 0;

  virtual std::shared_ptr<data::storage::IndexFormula> loadIndexFormula(QUuid id) = 0;
  virtual bool saveIndexFormula(const data::storage::IndexFormula& formula) = 0;
  virtual bool removeIndexFormula(QUuid id) = 0;
  virtual std::vector<std::shared_ptr<data::storage::IndexFormula>> loadIndexFormulas() = 0;

  virtual std::shared_ptr<data::storage::Client> loadClient(QUuid id) = 0;
  virtual bool saveClient(const data::storage::Client& client) = 0;
  virtual std::vector<std::shared_ptr<data::storage::Client>> loadClients() = 0;
  virtual bool removeClient(QUuid id) = 0;

  virtual std::shared_ptr<data::storage::Company> loadCompany(QUuid id) = 0;
  virtual bool saveCompany(const data::storage::Company& company) = 0;
  virtual std::vector<std::shared_ptr<data::storage::Company>> loadCompanies() = 0;
  virtual bool removeCompany(QUuid id) = 0;

  virtual std::shared_ptr<data::storage::CropType> loadCropType(QUuid id) = 0;
  virtual bool saveCropType(const data::storage::CropType& cropType) = 0;
  virtual std::vector<std::shared_ptr<data::storage::CropType>> loadCropTypes() = 0;
  virtual bool removeCropType(QUuid id) = 0;

  virtual std::shared_ptr<data::storage::CropVariety> loadCropVariety(QUuid id) = 0;
  virtual bool saveCropVariety(const data::storage::CropVariety& cropVariety) = 0;
  virtual std::vector<std::shared_ptr<data::storage::CropVariety>> loadCropVarieties() = 0;
  virtual bool removeCropVariety(QUuid id) = 0;

  virtual std::shared_ptr<data::storage::Farm> loadFarm(QUuid id) = 0;
  virtual bool saveFarm(const data::storage::Farm& farm) = 0;
  virtual std::vector<std::shared_ptr<data::storage::Farm>> loadFarms() = 0;
  virtual bool removeFarm(QUuid id) = 0;

  // The paths of the unreadable data files (and their unusable copies) that
  // were moved aside, so that their types could start afresh, and that the
  // user has not been told of: also those an earlier store of the same folder
  // moved. A type's file is known once the type has been used.
  virtual QStringList setAsideFiles() = 0;
  // The user has been told of them: setAsideFiles lists them no more.
  virtual void forgetSetAsideFiles() = 0;
};

}  // namespace interfaces::storage
