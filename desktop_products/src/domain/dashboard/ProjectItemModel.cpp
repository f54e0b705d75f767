/*
 * Serves the project cards as a flat list in which the row after the last card stands for the
 * placeholder. Reads accept that row, while edits pass through isCardRow or a null-id test that
 * turns it away. An edit by id is resolved to a row, changes the card and emits dataChanged; the
 * model listens to that signal itself and stamps the card's modification date in markModified.
 * Cards handed to setItems belong to the model from then on.
 */
#include "domain/dashboard/ProjectItemModel.h"

#include <QCollator>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "domain/core/ApplicationPaths.h"

using application::ProjectGroupType;
using application::ProjectSortOption;

namespace {

// An explicit image source wins, then an existing snapshot file for the id. Otherwise the result
// is an empty string instead of an invalid QVariant, which is also what the placeholder gets,
// having neither source nor id. The disk is checked on each read, so a snapshot written later is
// found by the next one.
QVariant snapshotUrl(const ProjectItem& item, const application::paths::Folders& folders) {
  if (!item.imageSource().isEmpty()) return QUrl(item.imageSource(), QUrl::TolerantMode);
  if (!item.id().isEmpty()) {
    const QString path = folders.snapshotFilePath(item.id());
    if (QFileInfo::exists(path)) return QUrl::fromLocalFile(path);
  }
  return QString();
}

// Cards with equal keys keep their relative order, so a refill or a re-sort
// never swaps them. Dates compare as instants, names by the locale's
// collation of their lower case.
void sortCards(QVector<ProjectItem*>& cards, ProjectSortOption option) {
  // One key per card: converting dates to instants and collating names is
  // the expensive part, far more than the comparisons.
  const auto sortBy = [&cards](auto keyOf, auto less) {
    using Key = decltype(keyOf(cards.front()));
    // The key is computed once when a pair is built, and the comparison looks only at the key.
    // Cards with equal keys are therefore never ordered by their addresses.
    std::vector<std::pair<Key, ProjectItem*>> keyed;
    keyed.reserve(cards.size());
    for (ProjectItem* card : cards) keyed.emplace_back(keyOf(card), card);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&less](const auto& a, const auto& b) { return less(a.first, b.first); });
    for (int i = 0; i < cards.size(); ++i) cards[i] = keyed[i].second;
  };
  // 12:00 UTC and 14:00 at UTC+2 give the same key, so two such cards count as equal.
  const auto instant = [](const ProjectItem* card) {
    return card->dateModified().toMSecsSinceEpoch();
  };
  // Sort keys can be compared only when they come from the same collator, so one instance serves
  // all cards of a sort.
  const QCollator collator;
  const auto nameKey = [&collator](const ProjectItem* card) {
    return collator.sortKey(card->title().toLower());
  };
  switch (option) {
    // The greater instant comes first, so DATE lists the newest card at the top.
    case ProjectSortOption::DATE: sortBy(instant, std::greater<qint64>()); break;
    case ProjectSortOption::DATE_REVERSE: sortBy(instant, std::less<qint64>()); break;
    case ProjectSortOption::NAME:
      sortBy(nameKey, [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
        return a.compare(b) < 0;
      });
      break;
    case ProjectSortOption::NAME_REVERSE:
      // The operands are swapped instead of reversing an ascending result, which would also
      // reverse ties. Cards X and Y, both titled "a", followed by Z titled "b", become Z, X, Y and
      // not Z, Y, X.
      sortBy(nameKey, [](const QCollatorSortKey& a, const QCollatorSortKey& b) {
        return b.compare(a) < 0;
      });
      break;
    case ProjectSortOption::INVALID: break;
  }
}

}  // namespace

// The placeholder is a QObject child of the model and is destroyed with it, so it never enters
// m_items or the release loops over the cards.
ProjectItemModel::ProjectItemModel(const application::paths::Folders& folders, QObject* parent)
    : AbstractListModel(parent), m_folders(folders), m_invalidItem(new ProjectItem(this)) {
  connect(this, &AbstractListModel::selectedIndexChanged, this,
          &ProjectItemModel::selectedItemChanged);
  connect(this, &ProjectItemModel::itemDeleted, this, &ProjectItemModel::hasNonInvalidItemsChanged);
  // Connected first, so later listeners of dataChanged see the new date.
  connect(this, &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& topLeft) { markModified(topLeft); });
}

// deleteLater keeps the cards alive until control is back in the event loop, so code further up
// the call stack that still holds a card pointer can finish.
ProjectItemModel::~ProjectItemModel() {
  for (ProjectItem* item : m_items) item->deleteLater();
}

int ProjectItemModel::projectGroupTypeToProjectItemModelRole(ProjectGroupType type) {
  switch (type) {
    case ProjectGroupType::FARM:
      return Farm;
    case ProjectGroupType::CLIENT:
      return Client;
    case ProjectGroupType::COMPANY:
      return Company;
    case ProjectGroupType::CROP_TYPE:
      return CropType;
    case ProjectGroupType::CROP_VARIETY:
      return CropVariety;
    case ProjectGroupType::NONE:
      break;
  }
  return -1;
}

int ProjectItemModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return m_items.size() + (m_hasInvalidItem ? 1 : 0);
}

// With three cards, rows 0 to 2 are cards, row 3 is the placeholder, and -1 or 4 gives null. The
// equality test comes first because the range test after it lets the row equal to the size
// through.
const ProjectItem* ProjectItemModel::itemAtRow(int row) const {
  if (row == m_items.size()) return m_invalidItem;
  if (row < 0 || row > m_items.size()) return nullptr;
  return m_items[row];
}

bool ProjectItemModel::isCardRow(const QModelIndex& index) const {
  return index.isValid() && index.row() >= 0 && index.row() < m_items.size();
}

QVariant ProjectItemModel::data(const QModelIndex& index, int role) const {
  // An invalid index has row -1, which never equals the size, so it falls through to the card
  // check and yields an empty QVariant.
  if (index.row() == m_items.size()) return data(m_invalidItem, role);
  if (!isCardRow(index)) return {};
  return data(m_items[index.row()], role);
}

QVariant ProjectItemModel::data(const QString& id, ModelRole role) const {
  // A null id is found at the placeholder's row, so this overload then answers with the
  // placeholder's data.
  const int row = findIndex(id);
  return row < 0 ? QVariant() : data(row, role);
}

QVariant ProjectItemModel::data(int row, ModelRole role) const {
  const ProjectItem* item = itemAtRow(row);
  return item ? data(item, role) : QVariant();
}

QVariant ProjectItemModel::data(const ProjectItem* item, int role) const {
  switch (static_cast<ModelRole>(role)) {
    case Title:
      return item->title();
    case Description:
      return item->description();
    case SnapshotFilePath:
      return snapshotUrl(*item, m_folders);
    case Id:
      return item->id();
    case Farm:
      return item->farm();
    case Client:
      return item->client();
    case Company:
      return item->company();
    case CropType:
      return item->cropType();
    case CropVariety:
      return item->cropVariety();
    case IsInvalid:
      return !item->isValid();
    case FieldSize:
      return item->fieldSize();
    case NumberOfAnnotations:
      return item->numberOfAnnotations();
    case HasUnavailableDataItems:
      return item->hasUnavailableDataItems();
    case ProjectType:
      return static_cast<int>(item->projectType());
    case IsSupportedVersion:
      return item->isSupportedVersion();
    case ModificationDate:
    case INVALID:
      break;
  }
  // Roles without a case, such as Qt::DisplayRole, also end here with an empty QVariant.
  return {};
}

bool ProjectItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!isCardRow(index)) return false;
  ProjectItem* item = m_items[index.row()];
  switch (static_cast<ModelRole>(role)) {
    case Title:
      // An unchanged title stops here: without dataChanged, the card's modification date is not
      // renewed either.
      if (!item->setTitle(value.toString())) return false;
      emit dataChanged(index, index, {role});
      return true;
    case Description:
      if (!item->setDescription(value.toString())) return false;
      emit dataChanged(index, index, {role});
      return true;
    case Farm:
      return setItemGroupValue(index, ProjectGroupType::FARM, value.toString());
    case Client:
      return setItemGroupValue(index, ProjectGroupType::CLIENT, value.toString());
    case Company:
      return setItemGroupValue(index, ProjectGroupType::COMPANY, value.toString());
    case CropType:
      return setItemGroupValue(index, ProjectGroupType::CROP_TYPE, value.toString());
    case CropVariety:
      return setItemGroupValue(index, ProjectGroupType::CROP_VARIETY, value.toString());
    default:
      return false;
  }
}

bool ProjectItemModel::setData(const QString& id, const QVariant& value, int role) {
  // findIndex answers a null id with the placeholder's row, so the null test is needed to keep
  // that id out of the editing path.
  const int row = id.isNull() ? -1 : findIndex(id);
  if (row < 0) return false;
  return setData(index(row), value, role);
}

bool ProjectItemModel::setData(const QString& id, const QVariant& value, ModelRole role) {
  return setData(id, value, int(role));  // as a ModelRole it would call this overload again
}

bool ProjectItemModel::setItemGroupValue(const QModelIndex& index, ProjectGroupType type,
                                         const QString& value) {
  if (!isCardRow(index)) return false;
  ProjectItem* item = m_items[index.row()];
  // Read before the card changes, because itemGroupChanged has to report the value that was
  // replaced.
  const QString oldValue = item->groupValue(type);
  if (oldValue == value) return false;
  const int role = projectGroupTypeToProjectItemModelRole(type);
  item->setGroup(type, value);
  // Sent after the card has its new value and before itemGroupChanged, so listeners of the second
  // signal find the row already announced and the date stamped.
  emit dataChanged(index, index, {role});
  emit itemGroupChanged(role, oldValue, value);
  return true;
}

bool ProjectItemModel::setItemGroupValue(const QString& id, ProjectGroupType type,
                                         const QString& value) {
  const int row = id.isNull() ? -1 : findIndex(id);
  if (row < 0) return false;
  return setItemGroupValue(index(row), type, value);
}

QString ProjectItemModel::getItemGroupValue(const QString& id, ProjectGroupType type) const {
  if (type == ProjectGroupType::NONE) return {};
  const int row = id.isNull() ? -1 : findIndex(id);
  if (row < 0) return {};
  return m_items[row]->groupValue(type);
}

// Only these names reach QML delegates. Farm, Client, Company, CropVariety and ModificationDate
// have no name and can be addressed only by role number.
QHash<int, QByteArray> ProjectItemModel::roleNames() const {
  return {{Title, "title"},
          {Description, "description"},
          {SnapshotFilePath, "snapshotFilePath"},
          {Id, "id"},
          {CropType, "cropType"},
          {IsInvalid, "isInvalid"},
          {FieldSize, "fieldSize"},
          {NumberOfAnnotations, "numberOfAnnotations"},
          {HasUnavailableDataItems, "hasUnavailableDataItems"},
          {ProjectType, "projectType"},
          {IsSupportedVersion, "isSupportedVersion"}};
}

void ProjectItemModel::setItems(const QVector<ProjectItem*>& items) {
  // Done while the old cards are still listed, so no selected row is carried over into the new
  // list.
  setSelectedIndex(-1);
  beginResetModel();
  // The new list must not contain a card of the old one: it would be released here and stay
  // listed.
  for (ProjectItem* item : m_items) item->deleteLater();
  m_items = items;
  endResetModel();
}

void ProjectItemModel::deleteItem(const QString& id) {
  const int row = id.isNull() ? -1 : findIndex(id);
  if (row < 0) return;
  // Rows behind the removed card move up by one, so a kept row number could point to a different
  // card.
  setSelectedIndex(-1);
  beginRemoveRows(QModelIndex(), row, row);
  m_items.takeAt(row)->deleteLater();
  endRemoveRows();
  emit itemDeleted();
}

bool ProjectItemModel::checkNameExists(const QString& name) const {
  return std::any_of(m_items.cbegin(), m_items.cend(),
                     [&name](const ProjectItem* item) { return item->title() == name; });
}

int ProjectItemModel::findIndex(const QString& id) const {
  // Tests for null and not for empty: an empty id is searched for like any other. The row is
  // returned even when the placeholder is not shown.
  if (id.isNull()) return m_items.size();
  for (int row = 0; row < m_items.size(); ++row) {
    if (m_items[row]->id() == id) return row;
  }
  return -1;
}

// The selection is a row number. If row 0 is selected and its card moves to row 2, selectedItem
// returns whichever card is now at row 0 until setSelectedId is called with the remembered id.
void ProjectItemModel::sortItems(ProjectSortOption option) {
  if (option == ProjectSortOption::INVALID || m_items.size() < 2) return;
  emit layoutAboutToBeChanged();
  sortCards(m_items, option);
  emit layoutChanged();
}

QString ProjectItemModel::selectedId() const {
  // A null result means that either nothing or the placeholder is selected; only selectedIndex
  // tells the two apart.
  const ProjectItem* item = selectedItem();
  return item ? item->id() : QString();
}

ProjectItem* ProjectItemModel::selectedItem() const {
  const int row = selectedIndex();
  return row >= 0 && row < m_items.size() ? m_items[row] : nullptr;
}

// A null id selects the placeholder, and an unknown id passes -1, the value that clears the
// selection.
void ProjectItemModel::setSelectedId(const QString& id) { setSelectedIndex(findIndex(id)); }

bool ProjectItemModel::isIdValid(const QString& id) const { return findIndex(id) >= 0; }

bool ProjectItemModel::isIndexValid(const QModelIndex& index) const {
  return index.row() == m_items.size() || isCardRow(index);
}

ProjectItem* ProjectItemModel::getItem(const QModelIndex& index) const {
  return isCardRow(index) ? m_items[index.row()] : nullptr;
}

bool ProjectItemModel::isInvalidItem(const QModelIndex& index) const {
  // A row that does not exist gives an empty QVariant, which converts to false, so it is not taken
  // for the placeholder.
  return data(index, IsInvalid).toBool();
}

// Runs on each dataChanged of this model. The date is set on the card directly and sends no
// further dataChanged, which would lead back here without end. Stamping only the top row is enough
// because the edits in this class announce one row at a time.
void ProjectItemModel::markModified(const QModelIndex& topLeft) {
  if (isCardRow(topLeft)) m_items[topLeft.row()]->setDateModified(QDateTime::currentDateTimeUtc());
}
