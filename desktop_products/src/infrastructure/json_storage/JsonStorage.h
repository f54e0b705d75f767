#pragma once

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <shared_mutex>
#include <vector>

#include "domain/storage/DataStorageInterface.h"
#include "infrastructure/json_storage/BufferEncryptor.h"
#include "infrastructure/json_storage/detail/WriteErrorLog.h"

namespace json_storage {

template <typename T>
class JsonRepository;

// The record store of the application: one JSON file per record type in one
// folder ("projects.json", "layers.json", "borders.json", "formulas.json",
// "clients.json", "companies.json", "cropTypes.json", "cropVarieties.json",
// "farms.json"), each with its hidden backup.
//
// Reads are served from memory; saves and removes return without waiting for
// the disk, and each file is written in the background after changes. A file
// that cannot be read is moved aside (see setAsideFiles) and its type starts
// without records. Saves and removes answer false while their type cannot be
// written: its file could be neither read nor moved, or its last write failed
// (then `lastWriteError` says why).
// The store never throws; failures are logged.
//
// Thread safety: the per-type operations may come from any thread at once.
// `openStorage`, `closeStorage` and the destructor wait for running
// operations, and then for the pending writes of the files and their backups.
class JsonStorage : public interfaces::storage::DataStorageInterface {
 public:
  enum SourceType {
    PLAIN_JSON = 0,    // record texts stored as they are
    ENCODED_JSON = 1,  // record texts stored as Base64, as the application does
  };

  explicit JsonStorage(SourceType sourceType);
  ~JsonStorage() override;

  JsonStorage(const JsonStorage&) = delete;
  JsonStorage& operator=(const JsonStorage&) = delete;

  // Closes the store, then opens it on `path`, creating the folder when it is
  // missing. The files are read on first use. False, and closed, for an empty
  // or relative path, which would name a folder that depends on the working
  // folder.
  bool openStorage(QString path) override;
  bool closeStorage() override;
  bool isStorageOpened() override;
  // The folder last given to openStorage, also while closed.
  QString getStoragePath() override;
  // The nine record file names, open or closed; the backups are not listed.
  QStringList getStorageFiles() override;
  // The record files and backups moved aside in this folder, by this store or
  // an earlier one, that the user has not been told of; oldest first.
  QStringList setAsideFiles() override;
  void forgetSetAsideFiles() override;

  // The most recent failed write (or refused change) since the store was
  // opened; empty when there was none.
  QString lastWriteError() const;

  std::shared_ptr<data::storage::Project> loadProject(QUuid id) override;
  bool saveProject(const data::storage::Project& project) override;
  bool removeProject(QUuid id) override;
  std::vector<std::shared_ptr<data::storage::Project>> loadProjects() override;

  std::shared_ptr<data::storage::Boundary> loadBoundary(QUuid id) override;
  bool saveBoundary(const data::storage::Boundary& boundary) override;
  std::vector<std::shared_ptr<data::storage::Boundary>> loadBoundaries() override;
  bool removeBoundary(QUuid id) override;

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
  struct Repositories;
  template <typename T>
  using Member = std::unique_ptr<JsonRepository<T>> Repositories::*;

  void prepareStorageFolder() const;

  template <typename T>
  std::shared_ptr<T> load(Member<T> repository, const QUuid& id);
  template <typename T>
  std::vector<std::shared_ptr<T>> loadAll(Member<T> repository);
  template <typename T>
  bool save(Member<T> repository, const T& record);
  template <typename T>
  bool remove(Member<T> repository, const QUuid& id);

  QString m_path;
  const SourceType m_sourceType;
  const BufferEncryptor m_encoder;
  detail::WriteErrorLog m_errors;
  // Held for reading by the per-type operations, for writing while the
  // repository set is replaced or destroyed.
  std::shared_mutex m_lock;
  std::unique_ptr<Repositories> m_repositories;  // empty while closed
};

}  // namespace json_storage
