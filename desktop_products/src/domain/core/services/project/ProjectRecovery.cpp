/*
 * Rebuilds project records from surviving layer records after the store has set unreadable files
 * aside, and tells the user. Every type is read first, because the list of files set aside is
 * complete only after that. Layers that no stored project lists are then sorted by creation date,
 * grouped by closeness in time and by source layer, and each group is saved as one new project.
 * The sorting carries the later steps: the grouping compares neighbours only, and a project takes
 * its date and name from its first layer.
 */
#include "domain/core/services/project/ProjectRecovery.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

#include "Common/utils/Log.h"
#include "application/desktop_common/ApplicationEnums.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "domain/core/ApplicationPaths.h"
#include "domain/core/services/DataFileNames.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/storage/DataStorageInterface.h"

namespace projectService {
namespace {

using data::storage::Layer;
using LayerPtr = std::shared_ptr<Layer>;
using quarn::log::LogLevel;

// Has to equal the context written in the QT_TRANSLATE_NOOP calls below; with another one the
// lookup finds nothing and the untranslated text is shown.
constexpr const char* kContext = "projectService";
// The outputs of one processing run are stored within milliseconds of each other.
constexpr qint64 kSameRunMs = 1000;

QString translated(const char* text) { return QCoreApplication::translate(kContext, text); }

// Reads each type once, so that the store knows every file it set aside.
void readEveryType(interfaces::storage::DataStorageInterface& store) {
  // The results are dropped on purpose: the calls are made for what the store notes while reading.
  // A type left out here could have an unreadable file that goes unreported.
  store.loadProjects();
  store.loadLayers();
  store.loadBoundaries();
  store.loadIndexFormulas();
  store.loadClients();
  store.loadCompanies();
  store.loadCropTypes();
  store.loadCropVarieties();
  store.loadFarms();
}

// The dot at the end of the prefix matters: "projects.json.x" counts as a project file set aside,
// plain "projects.json" does not.
bool projectFileSetAside(const QStringList& files) {
  return std::any_of(files.begin(), files.end(), [](const QString& path) {
    return QFileInfo(path).fileName().startsWith(QStringLiteral("projects.json."));
  });
}

// A layer record whose data file is still in the Data folder; its raster or
// zones are what a project made again can show.
bool hasDataFile(const QString& dataFolder, const Layer& layer) {
  // An image layer may have no stored name; its file name is then built from its id. Other layers
  // without a name go on with the empty one.
  QString name = layer.getFileName();
  if (name.isEmpty() && layer.isImageType()) {
    name = fileService::buildFileName(application::LayerType::IMAGE, layer.getId(), {});
  }
  // The name is checked to be bare before it is joined to the folder, which has to end with its
  // separator. A folder of that name does not count as a data file.
  return fileService::isBareFileName(name) && QFileInfo(dataFolder + name).isFile();
}

// The layers no stored project lists, with a data file, oldest first.
std::vector<LayerPtr> unlistedLayers(interfaces::storage::DataStorageInterface& store,
                                     const QString& dataFolder) {
  // Collects the layers of the projects still in the store, so that none of them is put into a
  // second project.
  QSet<QUuid> listed;
  for (const auto& project : store.loadProjects()) {
    for (const QUuid& id : project->layers()) listed.insert(id);
  }
  std::vector<LayerPtr> layers;
  for (LayerPtr& layer : store.loadLayers()) {
    if (layer && !listed.contains(layer->getId()) && hasDataFile(dataFolder, *layer)) {
      layers.push_back(std::move(layer));
    }
  }
  // Both groupsOf and projectOf rely on this order. Layers with equal dates may come in either
  // order.
  std::sort(layers.begin(), layers.end(), [](const LayerPtr& a, const LayerPtr& b) {
    return a->metaData().creationDate() < b->metaData().creationDate();
  });
  return layers;
}

// Disjoint sets over the layers' positions.
class Groups {
 public:
  // Each position starts as its own root, that is, as a group of one.
  explicit Groups(std::size_t size) : m_parent(size) {
    std::iota(m_parent.begin(), m_parent.end(), std::size_t{0});
  }
  // Follows the parents up to the root and on the way points each visited position at its
  // grandparent, which shortens later lookups.
  std::size_t root(std::size_t i) {
    while (m_parent[i] != i) i = m_parent[i] = m_parent[m_parent[i]];
    return i;
  }
  // Hangs the root of one group under the root of the other. Joining two positions already in one
  // group changes nothing.
  void join(std::size_t a, std::size_t b) { m_parent[root(a)] = root(b); }

 private:
  std::vector<std::size_t> m_parent;
};

// The layers that belonged together, each group oldest first.
std::vector<std::vector<LayerPtr>> groupsOf(const std::vector<LayerPtr>& layers) {
  Groups groups(layers.size());
  // Only neighbours are compared, so closeness chains. Layers made at 0, 800, 1600 and 3000 ms
  // give gaps of 800, 800 and 1400: the first three form one group although its ends lie 1600 ms
  // apart, and the fourth starts another.
  for (std::size_t i = 1; i < layers.size(); ++i) {
    const qint64 apart = layers[i - 1]->metaData().creationDate().msecsTo(
        layers[i]->metaData().creationDate());
    if (apart <= kSameRunMs) groups.join(i - 1, i);
  }
  // A derived layer joins its source however far apart they were made, and this can merge two
  // runs. A source that is not among these layers joins nothing.
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const QUuid source = layers[i]->getSourceLayerUuid();
    if (source.isNull()) continue;
    for (std::size_t j = 0; j < layers.size(); ++j) {
      if (layers[j]->getId() == source) groups.join(i, j);
    }
  }
  std::vector<std::vector<LayerPtr>> result;
  // The number of layers stands for "no slot yet", since a real slot is always smaller. With roots
  // 2, 1, 2 for three layers, the first opens slot 0, the second slot 1 and the third goes to slot
  // 0. Walking in date order keeps each group oldest first.
  std::vector<std::size_t> slotOfRoot(layers.size(), layers.size());
  for (std::size_t i = 0; i < layers.size(); ++i) {
    std::size_t& slot = slotOfRoot[groups.root(i)];
    if (slot == layers.size()) {
      slot = result.size();
      result.emplace_back();
    }
    result[slot].push_back(layers[i]);
  }
  return result;
}

// Needs at least one layer, as front() is read unchecked; groupsOf gives no empty group.
std::unique_ptr<data::storage::Project> projectOf(const std::vector<LayerPtr>& layers) {
  auto project = std::make_unique<data::storage::Project>();
  project->setId(QUuid::createUuid());
  const QDateTime created = layers.front()->metaData().creationDate();
  // Starts at the creation date and moves to the latest modification among the layers, so it never
  // lies before the creation date.
  QDateTime modified = created;
  for (const LayerPtr& layer : layers) {
    project->addLayer(layer->getId());
    modified = std::max(modified, layer->metaData().modificationDate());
  }
  //: %1 is the date and time the map's first layer was made
  project->setName(translated(QT_TRANSLATE_NOOP("projectService", "Recovered map %1"))
                       .arg(created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm"))));
  // loadProject compares this number with the supported range before it opens the project.
  project->metaData().setVersion(static_cast<int>(application::ProjectVersion::CURRENT));
  project->metaData().setCreationDate(created);
  project->metaData().setModificationDate(modified);
  return project;
}

void showNotice(const RecoveryOutcome& outcome, const QString& folder,
                NotificationService& notices) {
  NotificationData notice = notices.composeNotification(
      notification::Type::ERROR, notification::Code::FAILED_OPENING_DATABASE, 0);
  QStringList files;
  for (const QString& path : outcome.setAside) files << path.toHtmlEscaped();
  // The folder is filled in before the file list is appended, so a "%1" within a file name is not
  // taken for a placeholder. Paths are escaped so that characters such as "<" or "&" do not act as
  // markup.
  notice.message =
      notice.message.arg(folder.toHtmlEscaped()) + spaceTr() +
      translated(QT_TRANSLATE_NOOP("projectService",
                                   "Its unreadable files were moved aside, unchanged: %1."))
          .arg(files.join(commaWithSpaceTr()));
  // Only projects that were really stored are counted; with none this sentence is left out.
  if (outcome.projectsMade > 0) {
    notice.message +=
        spaceTr() + translated(QT_TRANSLATE_NOOP("projectService",
                                                 "Maps made again from their layers: %1; their "
                                                 "names, descriptions and boundaries are lost."))
                        .arg(outcome.projectsMade);
  }
  if (!outcome.allSaved) {
    notice.message +=
        spaceTr() + translated(QT_TRANSLATE_NOOP("projectService",
                                                 "Not every map made again could be stored."));
  }
  notices.show(notice);
}

}  // namespace

RecoveryOutcome recoverSetAsideRecords(interfaces::storage::DataStorageInterface& store,
                                       const QString& dataFolder, NotificationService& notices) {
  RecoveryOutcome outcome;
  readEveryType(store);
  outcome.setAside = store.setAsideFiles();
  if (outcome.setAside.isEmpty()) return outcome;
  // If the layer records could not be read either, there are no groups to go through and the
  // notice just lists the files.
  if (projectFileSetAside(outcome.setAside)) {
    for (const auto& layers : groupsOf(unlistedLayers(store, dataFolder))) {
      const auto project = projectOf(layers);
      const bool saved = store.saveProject(*project);
      // One failed save keeps the flag false for good, but the remaining groups are still tried.
      outcome.allSaved = outcome.allSaved && saved;
      if (saved) ++outcome.projectsMade;
      QUARN_LOG(saved ? LogLevel::NOTICE : LogLevel::ERROR)
          << "Project recovery: " << (saved ? "made" : "could not store") << " the project "
          << project->getId().toString(QUuid::WithoutBraces).toStdString() << " of "
          << layers.size() << " stored layers";
    }
  }
  showNotice(outcome, store.getStoragePath(), notices);
  // The outcome holds its own copy of the list, and the notice has been built from it, so the
  // store's list is no longer needed.
  store.forgetSetAsideFiles();
  return outcome;
}

}  // namespace projectService
