#pragma once

// A list model's role table as "number name" rows in number order, so that a failed comparison
// of two tables shows the roles that differ.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>

inline QStringList roleRows(const QHash<int, QByteArray>& names) {
  QList<int> roles = names.keys();
  std::sort(roles.begin(), roles.end());
  QStringList rows;
  for (int role : roles) rows << QString("%1 %2").arg(role).arg(QString(names.value(role)));
  return rows;
}
