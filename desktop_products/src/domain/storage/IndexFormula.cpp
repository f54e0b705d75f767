/*
 * Builds formula records and copies one onto another: the base part first, then name and formula
 * text.
 */
#include "domain/storage/IndexFormula.h"

namespace data::storage {

IndexFormula::IndexFormula(QObject* parent) : StorageObject(parent) {}

IndexFormula::~IndexFormula() = default;

void IndexFormula::assign(const IndexFormula& other) {
  StorageObject::assign(other);
  m_name = other.m_name;
  m_formula = other.m_formula;
}

}  // namespace data::storage
