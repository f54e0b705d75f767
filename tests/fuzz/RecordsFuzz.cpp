// The application's record files (projects, layers, boundaries, index formulas and the group
// records) as the record store reads them from its folder.
#include <QByteArray>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>

#include "Common/utils/Log.h"
#include "domain/storage/RecordJson.h"
#include "domain/storage/ValueConversions.h"
#include "domain/storage/testing/SampleRecords.h"
#include "infrastructure/json_storage/JsonStorage.h"
#include "tests/fuzz/harness/FuzzHarness.h"

namespace quarn::fuzz {
namespace {

namespace samples = data::storage::testing;
namespace serializers = helpers::serializers;

// A record file as the store writes it: one element per record, its id mapped to the Base64
// text of its indented JSON.
template <typename Record, typename ToJson>
File recordFile(const std::string& name, int count, Record (*sample)(int), ToJson toJson) {
  QJsonArray elements;
  for (int seed = 0; seed < count; ++seed) {
    const auto record = sample(seed);
    const QByteArray text = QJsonDocument(toJson(*record)).toJson().toBase64();
    elements.append(QJsonObject{{helpers::toString(record->getId()), QString::fromLatin1(text)}});
  }
  return {name, QJsonDocument(elements).toJson().toStdString()};
}

std::shared_ptr<data::storage::Client> sampleClient(int seed) {
  return samples::sampleGroup<data::storage::Client>(seed, 9);
}

std::shared_ptr<data::storage::Farm> sampleFarm(int seed) {
  return samples::sampleGroup<data::storage::Farm>(seed, 7);
}

}  // namespace

Target makeTarget() {
  log::setLogLevel(log::LogLevel::CRITICAL);
  Target target;
  target.text = true;
  target.seeds = {
      {recordFile("projects.json", 3, samples::sampleProject, serializers::projectToJson),
       recordFile("borders.json", 2, samples::sampleBoundary, serializers::boundaryToJson)},
      {recordFile("layers.json", 2, samples::sampleLayer, serializers::layerToJson),
       recordFile("formulas.json", 2, samples::sampleIndexFormula, serializers::indexToJson)},
      {recordFile("clients.json", 2, sampleClient, serializers::clientToJson),
       recordFile("farms.json", 2, sampleFarm, serializers::farmToJson)},
  };
  // The store reads its folder: the file given and the others beside it.
  target.read = [](const std::string& path) {
    json_storage::JsonStorage store(json_storage::JsonStorage::ENCODED_JSON);
    if (!store.openStorage(QFileInfo(QString::fromStdString(path)).absolutePath())) return;
    (void)store.loadProjects();
    (void)store.loadBoundaries();
    (void)store.loadLayers();
    (void)store.loadIndexFormulas();
    (void)store.loadClients();
    (void)store.loadCompanies();
    (void)store.loadCropTypes();
    (void)store.loadCropVarieties();
    (void)store.loadFarms();
    // A save writes back every record that was read, in its stored text.
    (void)store.saveProject(*samples::sampleProject(9));
    (void)store.closeStorage();
  };
  // The store never throws: what it cannot read is logged and set aside.
  target.isDocumented = [](const std::exception&, const std::string&) { return false; };
  return target;
}

}  // namespace quarn::fuzz
