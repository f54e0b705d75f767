#pragma once

#include <QString>

#include "domain/storage/StorageObject.h"

namespace data::storage {

// A user's custom vegetation index: its name and band formula text.
class IndexFormula : public StorageObject {
  Q_OBJECT

 public:
  explicit IndexFormula(QObject* parent = nullptr);
  ~IndexFormula() override;

  QString getName() const { return m_name; }
  void setName(const QString& name) { change(m_name, name); }
  QString getFormula() const { return m_formula; }
  void setFormula(const QString& formula) { change(m_formula, formula); }

  void assign(const IndexFormula& other);

 private:
  QString m_name;
  QString m_formula;
};

}  // namespace data::storage
