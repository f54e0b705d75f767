/*
 * Translates typed records to JSON objects and back, and keeps them as documents through one
 * CouchbaseService. A load turns the id into text, fetches and parses the document and hands the
 * object to the converter of its kind; a save runs the converter first and stores the result under
 * the record's own id. Loading all records of a kind lists their ids with a query and then loads
 * them one at a time. The kinds share these helpers and differ in converter and ItemType. The
 * helpers depend on m_service, which openStorage has to set first; until then they give empty
 * results or false.
 */
#include "domain/couchbase/CouchBaseStorage.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include "Common/utils/Log.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/ValueConversions.h"

namespace couchbase {
namespace {

using application::ItemType;
using quarn::log::LogLevel;
using namespace data::storage;
namespace json = helpers::serializers;

}  // namespace

CouchBaseStorage::CouchBaseStorage() = default;

CouchBaseStorage::~CouchBaseStorage() = default;

bool CouchBaseStorage::openStorage(QString folder) {
  // The new service takes over before the old one closes its database.
  std::unique_ptr<CouchbaseService> previous = std::move(m_service);
  m_service = std::make_unique<CouchbaseService>(folder);
  previous.reset();
  // Done before openDb so that messages about the opening itself can reach the log.
  m_service->enableCouchbaseLiteLogging();
  // The service stays in place when this fails, so isStorageOpened can try the same folder again.
  return m_service->openDb();
}

// Reports true whatever the service's close did. The service is kept, so a later isStorageOpened
// opens the database again.
bool CouchBaseStorage::closeStorage() {
  if (m_service) m_service->closeDB();
  return true;
}

bool CouchBaseStorage::isStorageOpened() { return m_service && m_service->openDb(); }

QString CouchBaseStorage::getStoragePath() { return m_service ? m_service->dbFolder() : QString(); }

QStringList CouchBaseStorage::getStorageFiles() { return {"db.sqlite3"}; }

// An empty object stands for every failure: no service, a document that was not loaded, or a body
// that is no JSON object. load() tests for exactly that.
QJsonObject CouchBaseStorage::loadObject(const QUuid& id) {
  if (!m_service) return {};
  const QString idText = helpers::toString(id);
  const DocumentLoadResult result = m_service->loadDocumentFromDb(idText);
  if (result.status != DocumentLoadResult::kLoaded) return {};
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(result.json), &error);
  // Only logs: after a parse error the document is null and object() below gives the empty object
  // callers take as failure.
  if (error.error != QJsonParseError::NoError) {
    QUARN_LOG(LogLevel::WARNING) << "Error during parsing json file: " << idText.toStdString()
                                 << ", error:" << error.errorString().toStdString();
  }
  return document.object();
}

bool CouchBaseStorage::saveObject(const QUuid& id, const QJsonObject& object) {
  if (!m_service) return false;
  // Has to be the same text form that loadObject and removeObject build with toString, or a saved
  // record could not be found again.
  const std::string idText = helpers::toStdString(id);
  const bool saved = m_service->saveDocument(idText, object);
  if (saved) {
    QUARN_LOG(LogLevel::NOTICE) << "Save object to db request: Finish save object " << idText;
  } else {
    QUARN_LOG(LogLevel::ERROR) << "Save object to db request: Unable to save object " << idText;
  }
  return saved;
}

bool CouchBaseStorage::removeObject(const QUuid& id) {
  return m_service && m_service->deleteDocument(helpers::toString(id));
}

// Queries the kinds one after the other, so the ids come grouped in the order of `kinds`.
std::vector<QUuid> CouchBaseStorage::listIds(std::initializer_list<ItemType> kinds,
                                             bool skipNullIds) {
  std::vector<QUuid> ids;
  if (!m_service) return ids;
  for (const ItemType kind : kinds) {
    for (const std::vector<CouchBaseLite::CouchBaseLiteVariantData>& row :
         m_service->listDocumentIds(kind)) {
      // CouchBaseLite keeps a row whose columns were all left out, and front() on an empty row
      // would be undefined.
      if (row.empty()) continue;
      // Text that is no UUID gives a null id, and so does a column that is not text, since its
      // `text` is empty.
      const QUuid id = QUuid::fromString(QString::fromStdString(row.front().text));
      if (skipNullIds && id.isNull()) continue;
      ids.push_back(id);
    }
  }
  return ids;
}

// The converter is run only on an object with content, so it need not handle failed loads. A
// stored "{}" counts as no record too.
template <typename T>
std::shared_ptr<T> CouchBaseStorage::load(const QUuid& id,
                                          std::shared_ptr<T> (*fromJson)(const QJsonObject&)) {
  const QJsonObject object = loadObject(id);
  return object.isEmpty() ? nullptr : fromJson(object);
}

// Goes through the public loader of the kind rather than load(), so that extra steps such as the
// setId in loadProject apply here as well.
template <typename T>
std::vector<std::shared_ptr<T>> CouchBaseStorage::loadAll(
    std::initializer_list<ItemType> kinds, std::shared_ptr<T> (CouchBaseStorage::*loadOne)(QUuid),
    bool skipNullIds) {
  std::vector<std::shared_ptr<T>> records;
  // The id list is complete before the first document is loaded, so no query is still running
  // meanwhile.
  for (const QUuid& id : listIds(kinds, skipNullIds)) {
    // A record that can't be read is skipped: five ids with one unreadable document give four
    // records.
    if (std::shared_ptr<T> record = (this->*loadOne)(id)) records.push_back(std::move(record));
  }
  return records;
}

std::shared_ptr<Project> CouchBaseStorage::loadProject(QUuid id) {
  std::shared_ptr<Project> project = load(id, json::jsonToProject);
  // Saving uses the project's own id, so setting it to the id asked for makes a loaded project go
  // back to the document it came from.
  if (project) project->setId(id);
  return project;
}
bool CouchBaseStorage::saveProject(const Project& project) {
  return saveObject(project.getId(), json::projectToJson(project));
}
bool CouchBaseStorage::removeProject(QUuid id) { return removeObject(id); }
std::vector<std::shared_ptr<Project>> CouchBaseStorage::loadProjects() {
  // Null ids are skipped for projects, because loadProject would give a project loaded under one
  // that null id.
  return loadAll({ItemType::PROJECT}, &CouchBaseStorage::loadProject, true);
}

// The id is not set here as it is for projects: if the body names another id, saveBoundary writes
// under that one.
std::shared_ptr<Boundary> CouchBaseStorage::loadBoundary(QUuid id) {
  return load(id, json::jsonToBoundary);
}
bool CouchBaseStorage::saveBoundary(const Boundary& boundary) {
  return saveObject(boundary.getId(), json::boundaryToJson(boundary));
}
std::vector<std::shared_ptr<Boundary>> CouchBaseStorage::loadBoundaries() {
  return loadAll({ItemType::BORDER}, &CouchBaseStorage::loadBoundary);
}
bool CouchBaseStorage::removeBoundary(QUuid id) { return removeObject(id); }

std::shared_ptr<Layer> CouchBaseStorage::loadLayer(QUuid id) { return load(id, json::jsonToLayer); }
bool CouchBaseStorage::saveLayer(const Layer& layer) {
  return saveObject(layer.getId(), json::layerToJson(layer));
}
bool CouchBaseStorage::removeLayer(QUuid id) { return removeObject(id); }
// Two kinds share one converter, so jsonToLayer has to handle both. Images a and b and a zonation
// c come back as a, b, c.
std::vector<std::shared_ptr<Layer>> CouchBaseStorage::loadLayers() {
  return loadAll({ItemType::IMAGE, ItemType::ZONATION}, &CouchBaseStorage::loadLayer);
}

std::shared_ptr<IndexFormula> CouchBaseStorage::loadIndexFormula(QUuid id) {
  return load(id, json::jsonToIndex);
}
bool CouchBaseStorage::saveIndexFormula(const IndexFormula& formula) {
  return saveObject(formula.getId(), json::indexToJson(formula));
}
bool CouchBaseStorage::removeIndexFormula(QUuid id) { return removeObject(id); }
std::vector<std::shared_ptr<IndexFormula>> CouchBaseStorage::loadIndexFormulas() {
  return loadAll({ItemType::CUSTOM_INDEX}, &CouchBaseStorage::loadIndexFormula);
}

// Nothing here compares the document's kind with the one asked for; the id of a farm would have
// its object handed to jsonToClient. The kind is used when listing.
std::shared_ptr<Client> CouchBaseStorage::loadClient(QUuid id) { return load(id, json::jsonToClient); }
bool CouchBaseStorage::saveClient(const Client& client) {
  return saveObject(client.getId(), json::clientToJson(client));
}
std::vector<std::shared_ptr<Client>> CouchBaseStorage::loadClients() {
  return loadAll({ItemType::CLIENT}, &CouchBaseStorage::loadClient);
}
bool CouchBaseStorage::removeClient(QUuid id) { return removeObject(id); }

std::shared_ptr<Company> CouchBaseStorage::loadCompany(QUuid id) {
  return load(id, json::jsonToCompany);
}
bool CouchBaseStorage::saveCompany(const Company& company) {
  return saveObject(company.getId(), json::companyToJson(company));
}
// skipNullIds keeps its default of false, so a null id in the list is tried like the others and
// dropped only if nothing loads for it.
std::vector<std::shared_ptr<Company>> CouchBaseStorage::loadCompanies() {
  return loadAll({ItemType::COMPANY}, &CouchBaseStorage::loadCompany);
}
bool CouchBaseStorage::removeCompany(QUuid id) { return removeObject(id); }

// A further kind follows this pattern: a converter pair for load and save, and an ItemType for the
// list.
std::shared_ptr<CropType> CouchBaseStorage::loadCropType(QUuid id) {
  return load(id, json::jsonToCropType);
}
bool CouchBaseStorage::saveCropType(const CropType& cropType) {
  return saveObject(cropType.getId(), json::cropTypeToJson(cropType));
}
std::vector<std::shared_ptr<CropType>> CouchBaseStorage::loadCropTypes() {
  return loadAll({ItemType::CROP_TYPE}, &CouchBaseStorage::loadCropType);
}
bool CouchBaseStorage::removeCropType(QUuid id) { return removeObject(id); }

std::shared_ptr<CropVariety> CouchBaseStorage::loadCropVariety(QUuid id) {
  return load(id, json::jsonToCropVariety);
}
bool CouchBaseStorage::saveCropVariety(const CropVariety& cropVariety) {
  return saveObject(cropVariety.getId(), json::cropVarietyToJson(cropVariety));
}
std::vector<std::shared_ptr<CropVariety>> CouchBaseStorage::loadCropVarieties() {
  return loadAll({ItemType::CROP_VARIETY}, &CouchBaseStorage::loadCropVariety);
}
bool CouchBaseStorage::removeCropVariety(QUuid id) { return removeObject(id); }

std::shared_ptr<Farm> CouchBaseStorage::loadFarm(QUuid id) { return load(id, json::jsonToFarm); }
bool CouchBaseStorage::saveFarm(const Farm& farm) {
  return saveObject(farm.getId(), json::farmToJson(farm));
}
// Nothing is cached: each call queries and reads the documents again, so a change to a returned
// farm is stored only by saveFarm.
std::vector<std::shared_ptr<Farm>> CouchBaseStorage::loadFarms() {
  return loadAll({ItemType::FARM}, &CouchBaseStorage::loadFarm);
}
// Names just the farm's own document; this class does not look for records that refer to it.
bool CouchBaseStorage::removeFarm(QUuid id) { return removeObject(id); }

}  // namespace couchbase
