// The stored formulas of IndexCalculatorBackend: records of the user's store,
// shown as a list filtered by the name being typed.

#include <QPointer>
#include <QSortFilterProxyModel>

#include "Common/utils/Log.h"
#include "domain/core/DataStorageManager.h"
#include "domain/core/models/CustomIndexModel.h"
#include "domain/core/services/indexcalculator/IndexCalculatorBackend.h"
#include "domain/core/services/notificationservice/NotificationService.h"
#include "domain/storage/DataStorageInterface.h"
#include "domain/storage/IndexFormula.h"
#include "domain/storage/ValueConversions.h"

using quarn::log::LogLevel;

namespace {

// Names and formulas match whatever their letter case and spacing.
bool sameText(const QString& a, const QString& b) {
  // Spaces are trimmed and runs of them collapsed, not removed: " NDVI  Max" equals "ndvi max",
  // but "a+b" differs from "a + b".
  return a.toLower().simplified() == b.toLower().simplified();
}

}  // namespace

// Meant to run once, from the constructor, as each call creates new models owned by the backend.
// Without a store the list is empty but not null, and the lookups below rely on that.
void IndexCalculatorBackend::fillCustomIndexModel() {
  m_customIndexModel = new CustomIndexModel(this);
  QVector<CustomIndexModel::CustomIndex> entries;
  if (const auto store = m_storage.storage()) {
    for (const auto& record : store->loadIndexFormulas()) {
      // A record without a formula is left out of the list but stays in the store.
      if (record->getFormula().isEmpty()) {
        QUARN_LOG(LogLevel::ERROR)
            << "Could not retrieve custom index formula for " << record->getName().toStdString();
        continue;
      }
      entries.append({record->getName(), record->getFormula(), record->getId()});
    }
  }
  m_customIndexModel->setCustomIndices(entries);
  m_customIndexFilterModel = new QSortFilterProxyModel(this);
  m_customIndexFilterModel->setSourceModel(m_customIndexModel);
  m_customIndexFilterModel->setFilterRole(CustomIndexModel::Name);
}

void IndexCalculatorBackend::updateIndexNameFilterString() {
  // The check covers a name change before the models exist, since the signal is connected earlier
  // in the constructor. As a fixed string, characters such as "(" or "*" in a name match
  // literally.
  if (m_customIndexFilterModel) m_customIndexFilterModel->setFilterFixedString(m_indexName);
}

// True only when the name is taken by a different formula. With "NDVI" stored as "a-b", the pair
// "ndvi" and "A-B" gives false, "ndvi" and "a/b" gives true, and an unused name gives false. The
// first entry with the name decides.
bool IndexCalculatorBackend::isIndexDuplicate(const QString& indexName,
                                              const QString& formula) const {
  for (const auto& entry : m_customIndexModel->customIndices()) {
    if (sameText(entry.name, indexName)) return !sameText(entry.formula, formula);
  }
  return false;
}

// Name and formula must both match; a null id means that there is no such entry.
QUuid IndexCalculatorBackend::findCustomIndexId() const {
  for (const auto& entry : m_customIndexModel->customIndices()) {
    if (sameText(entry.name, m_indexName) && sameText(entry.formula, m_formula)) return entry.id();
  }
  return QUuid();
}

void IndexCalculatorBackend::saveCustomIndexToDatabase() {
  if (m_indexName.isEmpty() || m_formula.isEmpty()) {
    QUARN_LOG(LogLevel::ERROR) << "Invalid custom index will not be saved to global database";
    return;
  }
  data::storage::IndexFormula record;
  const QUuid existing = findCustomIndexId();
  // Saving a pair that is already listed keeps its id, so the store is given the same record again
  // instead of a second one.
  record.setId(existing.isNull() ? QUuid::createUuid() : existing);
  record.setName(m_indexName);
  record.setFormula(m_formula);
  const auto store = m_storage.storage();
  // A missing store and a failed save are treated alike: both are logged and the caller is not
  // told.
  if (!store || !store->saveIndexFormula(record)) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to save custom index " << m_indexName.toStdString()
                               << " to global database";
  }
}

// Returns once the question is shown; the record is removed in the YES callback, which may run
// much later.
void IndexCalculatorBackend::deleteCustomIndexFromDatabase(QUuid id) {
  const CustomIndexModel::CustomIndex* entry = m_customIndexModel->findCustomIndex(id);
  if (entry == nullptr) {
    QUARN_LOG(LogLevel::ERROR) << "Failed to find custom index with id "
                               << helpers::toStdString(id);
    return;
  }
  NotificationData notice = m_notices.composeNotification(
      notification::Type::QUESTION, notification::Code::CONFIRM_DELETE_CUSTOM_INDEX, 0);
  notice.message = notice.message.arg(entry->name);
  // Copied because entry points into the model, whose contents may change before the user answers.
  const QUuid recordId = entry->id();
  const QString name = entry->name;
  // The answer may come after the calculator is gone.
  const QPointer<IndexCalculatorBackend> self(this);
  notice.callbacks[notification::YES] = [self, recordId, name] {
    if (!self) return;
    const auto store = self->m_storage.storage();
    // The list shows what is stored: an entry the store kept stays.
    if (!store || !store->removeIndexFormula(recordId)) {
      QUARN_LOG(LogLevel::ERROR) << "Failed to delete custom index " << name.toStdString()
                                 << " from global database";
      return;
    }
    self->m_customIndexModel->removeCustomIndex(recordId);
  };
  m_notices.show(notice);
}
