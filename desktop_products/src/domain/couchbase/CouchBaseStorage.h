#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

#include "domain/couchbase/CouchbaseService.h"
#include "domain/storage/DataStorageInterface.h"

namespace couchbase {

// The legacy document database of a record folder as a record store, so that
// the migration can copy its records into the JSON store. Each record is one
// document: its id is the record id as text, its body the record's JSON,
// whose "layerType" tells the kind. Loads that cannot read a document give
// nothing and the load-alls go on; failures are logged, nothing throws. No
// lock and no thread: one task uses a store at a time.
class CouchBaseStorage : public interfaces::storage::DataStorageInterface {
 public:
  CouchBaseStorage();
  ~CouchBaseStorage() override;

  // Opens the database of `folder`; false when the folder has none or it
  // cannot be read (nothing is created).
  bool openStorage(QString folder) override;
  bool closeStorage() override;
  // Tries to open the database again when it is closed and a folder is set.
  bool isStorageOpened() override;
  QString getStoragePath() override;
  // "db.sqlite3", open or not.
  QStringList getStorageFiles() override;
  // None: the database is only read, and nothing of it is ever moved.
  QStringList setAsideFiles() override { return {}; }
  void forgetSetAsideFiles() override {}

  // The id of a loaded project is the id asked for; other kinds keep the
  // id their document names.
  std::shared_ptr<data::storage::Project> loadProject(QUuid id) override;
  bool saveProject(const data::storage::Project& project) override;
  bool removeProject(QUuid id) override;
  std::vector<std::shared_ptr<data::storage::Project>> loadProjects() override;

  std::shared_ptr<data::storage::Boundary> loadBoundary(QUuid id) override;
  bool saveBoundary(const data::storage::Boundary& boundary) override;
  std::vector<std::shared_ptr<data::storage::Boundary>> loadBoundaries() override;
  bool removeBoundary(QUuid id) override;

  // IMAGE layers first, then ZONATION layers.
  std::shared_ptr<data::storage::Layer> loadLayer(QUuid id) override;
  bool saveLayer(const data::storage::Layer& layer) override;
  bool removeLayer(QUuid id) override;
  std::vector<std::shared_ptr<data::storage::Layer>> loadLayers() override;

  std::shared_ptr<data::storage::IndexFormula> loadIndexFormula(QUuid id) override;
  bool saveIndexFormula(const data::storage::IndexFormula& formula) override;
  bool removeIndexFormula(QUuid id) override;
  std::vector<std::shared_ptr<data::storage::IndexFormula>> loadIndexFormulas() override;

  std::shared_ptr<data::storage::Client> loadClient(QUuid id) override;
  bool saveClient(const data::storage::Client& client) override;
  std::vector<std::shared_ptr<data::storage::Client>> loadClients() override;
  bool removeClient(QUuid id) override;

  std::shared_ptr<data::storage::Company> loadCompany(QUuid id) override;
  bool saveCompany(const data::storage::Company& company) override;
  std::vector<std::shared_ptr<data::storage::Company>> loadCompanies() override;
  bool removeCompany(QUuid id) override;

  std::shared_ptr<data::storage::CropType> loadCropType(QUuid id) override;
  bool saveCropType(const data::storage::CropType& cropType) override;
  std::vector<std::shared_ptr<data::storage::CropType>> loadCropTypes() override;
  bool removeCropType(QUuid id) override;

  std::shared_ptr<data::storage::CropVariety> loadCropVariety(QUuid id) override;
  bool saveCropVariety(const data::storage::CropVariety& cropVariety) override;
  std::vector<std::shared_ptr<data::storage::CropVariety>> loadCropVarieties() override;
  bool removeCropVariety(QUuid id) override;

  std::shared_ptr<data::storage::Farm> loadFarm(QUuid id) override;
  bool saveFarm(const data::storage::Farm& farm) override;
  std::vector<std::shared_ptr<data::storage::Farm>> loadFarms() override;
  bool removeFarm(QUuid id) override;

 private:
  QJsonObject loadObject(const QUuid& id);
  bool saveObject(const QUuid& id, const QJsonObject& object);
  bool removeObject(const QUuid& id);
  // The ids of the documents of `kinds`, in the database's order.
  std::vector<QUuid> listIds(std::initializer_list<application::ItemType> kinds, bool skipNullIds);

  template <typename T>
  std::shared_ptr<T> load(const QUuid& id, std::shared_ptr<T> (*fromJson)(const QJsonObject&));
  template <typename T>
  std::vector<std::shared_ptr<T>> loadAll(std::initializer_list<application::ItemType> kinds,
                                          std::shared_ptr<T> (CouchBaseStorage::*loadOne)(QUuid),
                                          bool skipNullIds = false);

  std::unique_ptr<CouchbaseService> m_service;  // none until the first openStorage
};

}  // namespace couchbase
