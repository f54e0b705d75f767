/*
 * Opens and closes a folder's set of record repositories and passes each typed load, save and
 * remove to the one for its type. `m_lock` guards the set as a whole: opening, closing and
 * destruction take it exclusively, while record operations share it, so they run side by side and
 * no repository disappears beneath one. The repositories use their own mutexes for their records.
 * Until `openStorage` has succeeded, loads come back empty and changes return false.
 */
#include "infrastructure/json_storage/JsonStorage.h"

#include <QDir>
#include <QFileInfo>

#include "Common/utils/Log.h"
#include "domain/storage/RecordJson.h"
#include "infrastructure/json_storage/JsonRepository.h"
#include "infrastructure/json_storage/detail/SetAsideJournal.h"

namespace json_storage {
namespace {

using namespace data::storage;
namespace json = helpers::serializers;

// These tables tie a record type to its file and its two conversions. The file names are part of
// the stored format: under a changed name the existing records would not be found and the type
// would start empty.
const RecordFormat<Project> kProjects{"projects.json", json::projectToJson, json::jsonToProject};
const RecordFormat<Layer> kLayers{"layers.json", json::layerToJson, json::jsonToLayer};
// Boundaries are stored as "borders.json", so the file name does not follow the type name here.
const RecordFormat<Boundary> kBoundaries{"borders.json", json::boundaryToJson,
                                         json::jsonToBoundary};
const RecordFormat<IndexFormula> kFormulas{"formulas.json", json::indexToJson, json::jsonToIndex};
const RecordFormat<Client> kClients{"clients.json", json::clientToJson, json::jsonToClient};
const RecordFormat<Company> kCompanies{"companies.json", json::companyToJson, json::jsonToCompany};
const RecordFormat<CropType> kCropTypes{"cropTypes.json", json::cropTypeToJson,
                                        json::jsonToCropType};
const RecordFormat<CropVariety> kCropVarieties{"cropVarieties.json", json::cropVarietyToJson,
                                               json::jsonToCropVariety};
const RecordFormat<Farm> kFarms{"farms.json", json::farmToJson, json::jsonToFarm};

}  // namespace

// Created whole when the store opens; members are destroyed in reverse order,
// each waiting for its file and its backup.
struct JsonStorage::Repositories {
  // Held by pointer because a repository can be neither copied nor moved.
  template <typename T>
  using Owned = std::unique_ptr<JsonRepository<T>>;

  // Each construction already works on the disk: it removes stale temporaries and creates missing
  // files, so the folder must exist by now. `make` takes the type from the table, so a table given
  // to the wrong member does not compile.
  Repositories(const QString& folder, const BufferEncryptor* encoder, detail::WriteErrorLog* errors)
      : projects(make(folder, kProjects, encoder, errors)),
        layers(make(folder, kLayers, encoder, errors)),
        boundaries(make(folder, kBoundaries, encoder, errors)),
        formulas(make(folder, kFormulas, encoder, errors)),
        clients(make(folder, kClients, encoder, errors)),
        companies(make(folder, kCompanies, encoder, errors)),
        cropTypes(make(folder, kCropTypes, encoder, errors)),
        cropVarieties(make(folder, kCropVarieties, encoder, errors)),
        farms(make(folder, kFarms, encoder, errors)) {}

  template <typename T>
  static Owned<T> make(const QString& folder, const RecordFormat<T>& format,
                       const BufferEncryptor* encoder, detail::WriteErrorLog* errors) {
    return std::make_unique<JsonRepository<T>>(folder, format, encoder, errors);
  }

  // A new record type needs a member here, its line in the constructor, a format table and an
  // entry in `getStorageFiles`.
  Owned<Project> projects;
  Owned<Layer> layers;
  Owned<Boundary> boundaries;
  Owned<IndexFormula> formulas;
  Owned<Client> clients;
  Owned<Company> companies;
  Owned<CropType> cropTypes;
  Owned<CropVariety> cropVarieties;
  Owned<Farm> farms;
};

// The encoding is fixed for the life of the storage, so every folder it opens is read and written
// the same way.
JsonStorage::JsonStorage(SourceType sourceType)
    : m_sourceType(sourceType), m_encoder(sourceType == ENCODED_JSON) {}

JsonStorage::~JsonStorage() {
  // Waits for the record operations still running. Resetting then waits for their writes while
  // `m_encoder` and `m_errors`, which the repositories point to, are still alive.
  std::unique_lock<std::shared_mutex> lock(m_lock);
  m_repositories.reset();
}

bool JsonStorage::openStorage(QString path) {
  std::unique_lock<std::shared_mutex> lock(m_lock);
  // Stored before the check, so `getStoragePath` also returns a path that was refused.
  m_path = path;
  // The old set must be gone before a new one is made. If the same folder is opened again, its
  // last writes then finish before the new repositories remove temporaries and read the files. It
  // also means that a refused path leaves the storage closed.
  m_repositories.reset();
  if (path.isEmpty() || QDir::isRelativePath(path)) {
    QUARN_LOG(quarn::log::LogLevel::ERROR)
        << "JsonStorage: storage path '" << path.toStdString()
        << "' is not an absolute folder path; the storage stays closed";
    return false;
  }
  prepareStorageFolder();
  // Cleared only after the old repositories have ended, since their last writes may still record
  // errors, and before the new ones can report any.
  m_errors.clear();
  m_repositories = std::make_unique<Repositories>(m_path, &m_encoder, &m_errors);
  // True says that the path was accepted, not that the files are readable; they are read on first
  // use.
  return true;
}

void JsonStorage::prepareStorageFolder() const {
  QString folder = m_path;
  // With the slash kept, QFileInfo would take the folder itself for the parent. "/data/store/"
  // becomes "/data/store", whose parent is "/data"; otherwise the first `mkpath` would create the
  // store folder and the notice below would never be logged.
  if (folder.endsWith('/')) folder.chop(1);
  // The results are not examined: the repositories report a folder they
  // cannot use.
  QDir().mkpath(QFileInfo(folder).dir().absolutePath());
  if (QFileInfo(m_path).isDir()) return;
  QUARN_LOG(quarn::log::LogLevel::NOTICE)
      << "JsonStorage: storage path does not exist, going to create: " << m_path.toStdString();
  QDir().mkpath(m_path);
}

// Returns once pending writes have ended, and is also true when nothing was open. The path is
// kept, so `getStoragePath` still answers.
bool JsonStorage::closeStorage() {
  std::unique_lock<std::shared_mutex> lock(m_lock);
  m_repositories.reset();
  return true;
}

bool JsonStorage::isStorageOpened() {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  return m_repositories != nullptr;
}

QString JsonStorage::getStoragePath() {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  return m_path;
}

// The names come from the constant tables, not from the disk, so no lock is needed and the answer
// is the same while the storage is closed.
QStringList JsonStorage::getStorageFiles() {
  return {kProjects.fileName,  kLayers.fileName,    kBoundaries.fileName,
          kFormulas.fileName,  kClients.fileName,   kCompanies.fileName,
          kCropTypes.fileName, kCropVarieties.fileName, kFarms.fileName};
}

QStringList JsonStorage::setAsideFiles() {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  // A closed storage reports nothing, even if its folder has files that were set aside.
  if (!m_repositories) return {};
  return detail::setAsideNotTold(m_path);
}

void JsonStorage::forgetSetAsideFiles() {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  if (m_repositories) detail::forgetSetAside(m_path);
}

// The log belongs to the storage and not to the repositories, so errors from the last writes of a
// close can still be read afterwards, until the next successful open clears them. Without
// `m_lock`, the call does not wait for an open or close in progress.
QString JsonStorage::lastWriteError() const { return m_errors.last(); }

// `repository` is a pointer to a member of `Repositories`, so this one body serves every record
// type. The record returned shares ownership and stays usable after the storage is closed.
template <typename T>
std::shared_ptr<T> JsonStorage::load(Member<T> repository, const QUuid& id) {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  return m_repositories ? ((*m_repositories).*repository)->load(id) : nullptr;
}

// An empty result does not tell a closed storage or an unreadable file from a type without
// records.
template <typename T>
std::vector<std::shared_ptr<T>> JsonStorage::loadAll(Member<T> repository) {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  return m_repositories ? ((*m_repositories).*repository)->loadAll()
                        : std::vector<std::shared_ptr<T>>();
}

// The shared lock is enough for a change too, because it only keeps the set of repositories alive;
// the repository's own mutex guards its records. False may mean a closed storage, a refused change
// or a failed earlier write.
template <typename T>
bool JsonStorage::save(Member<T> repository, const T& record) {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  return m_repositories && ((*m_repositories).*repository)->save(record);
}

// False also when no record has this id, in which case no write is started.
template <typename T>
bool JsonStorage::remove(Member<T> repository, const QUuid& id) {
  std::shared_lock<std::shared_mutex> lock(m_lock);
  return m_repositories && ((*m_repositories).*repository)->remove(id);
}

// This and the methods below only choose the repository; the member pointer also fixes the record
// type, so a mismatched pair does not compile.
std::shared_ptr<Project> JsonStorage::loadProject(QUuid id) {
  return load(&Repositories::projects, id);
}
bool JsonStorage::saveProject(const Project& project) {
  return save(&Repositories::projects, project);
}
// Removes the project's own record and nothing else; records of other types lie in other files and
// are not looked at.
bool JsonStorage::removeProject(QUuid id) { return remove(&Repositories::projects, id); }
std::vector<std::shared_ptr<Project>> JsonStorage::loadProjects() {
  return loadAll(&Repositories::projects);
}

std::shared_ptr<Boundary> JsonStorage::loadBoundary(QUuid id) {
  return load(&Repositories::boundaries, id);
}
bool JsonStorage::saveBoundary(const Boundary& boundary) {
  return save(&Repositories::boundaries, boundary);
}
std::vector<std::shared_ptr<Boundary>> JsonStorage::loadBoundaries() {
  return loadAll(&Repositories::boundaries);
}
bool JsonStorage::removeBoundary(QUuid id) { return remove(&Repositories::boundaries, id); }

std::shared_ptr<Layer> JsonStorage::loadLayer(QUuid id) { return load(&Repositories::layers, id); }
bool JsonStorage::saveLayer(const Layer& layer) { return save(&Repositories::layers, layer); }
bool JsonStorage::removeLayer(QUuid id) { return remove(&Repositories::layers, id); }
std::vector<std::shared_ptr<Layer>> JsonStorage::loadLayers() {
  return loadAll(&Repositories::layers);
}

// Index formulas go to the `formulas` repository and so to "formulas.json".
std::shared_ptr<IndexFormula> JsonStorage::loadIndexFormula(QUuid id) {
  return load(&Repositories::formulas, id);
}
bool JsonStorage::saveIndexFormula(const IndexFormula& formula) {
  return save(&Repositories::formulas, formula);
}
bool JsonStorage::removeIndexFormula(QUuid id) { return remove(&Repositories::formulas, id); }
std::vector<std::shared_ptr<IndexFormula>> JsonStorage::loadIndexFormulas() {
  return loadAll(&Repositories::formulas);
}

std::shared_ptr<Client> JsonStorage::loadClient(QUuid id) {
  return load(&Repositories::clients, id);
}
bool JsonStorage::saveClient(const Client& client) { return save(&Repositories::clients, client); }
std::vector<std::shared_ptr<Client>> JsonStorage::loadClients() {
  return loadAll(&Repositories::clients);
}
bool JsonStorage::removeClient(QUuid id) { return remove(&Repositories::clients, id); }

std::shared_ptr<Company> JsonStorage::loadCompany(QUuid id) {
  return load(&Repositories::companies, id);
}
bool JsonStorage::saveCompany(const Company& company) {
  return save(&Repositories::companies, company);
}
std::vector<std::shared_ptr<Company>> JsonStorage::loadCompanies() {
  return loadAll(&Repositories::companies);
}
bool JsonStorage::removeCompany(QUuid id) { return remove(&Repositories::companies, id); }

std::shared_ptr<CropType> JsonStorage::loadCropType(QUuid id) {
  return load(&Repositories::cropTypes, id);
}
bool JsonStorage::saveCropType(const CropType& cropType) {
  return save(&Repositories::cropTypes, cropType);
}
std::vector<std::shared_ptr<CropType>> JsonStorage::loadCropTypes() {
  return loadAll(&Repositories::cropTypes);
}
// The varieties have a repository of their own, so removing a crop type leaves them stored.
bool JsonStorage::removeCropType(QUuid id) { return remove(&Repositories::cropTypes, id); }

std::shared_ptr<CropVariety> JsonStorage::loadCropVariety(QUuid id) {
  return load(&Repositories::cropVarieties, id);
}
bool JsonStorage::saveCropVariety(const CropVariety& cropVariety) {
  return save(&Repositories::cropVarieties, cropVariety);
}
std::vector<std::shared_ptr<CropVariety>> JsonStorage::loadCropVarieties() {
  return loadAll(&Repositories::cropVarieties);
}
bool JsonStorage::removeCropVariety(QUuid id) { return remove(&Repositories::cropVarieties, id); }

// An empty pointer may mean an unknown id, a closed storage or a file that cannot be read.
std::shared_ptr<Farm> JsonStorage::loadFarm(QUuid id) { return load(&Repositories::farms, id); }
// Returns before the farm is on the disk; closing or destroying the storage waits for the write.
bool JsonStorage::saveFarm(const Farm& farm) { return save(&Repositories::farms, farm); }
std::vector<std::shared_ptr<Farm>> JsonStorage::loadFarms() {
  return loadAll(&Repositories::farms);
}
bool JsonStorage::removeFarm(QUuid id) { return remove(&Repositories::farms, id); }

}  // namespace json_storage
