#pragma once

// A snapshot of one annotation model's items grouped by palette colour, with
// area totals in the user's display unit, for the PDF report. The snapshot
// is not updated; annotations deleted after it was made are skipped (they
// are held by guarded pointers), so a report built from an old filter never
// reaches a freed item. Not a QObject; main thread only.

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QVector>

class AnnotationItem;

class AnnotationColorFilter {
 public:
  explicit AnnotationColorFilter(const QVector<AnnotationItem*>& annotations);

  // Groups the live annotations under each palette colour's name, in
  // snapshot order; an empty group for a colour none has.
  void enterColorState();
  // The groups of `colors`, in that order; a colour given twice counts twice.
  QVector<AnnotationItem*> filterAnnotationByColorSelection(const QVector<QColor>& colors) const;
  bool hasColor(const QColor& color) const;
  // Square metres of the live polygon and multipolygon annotations of
  // exactly `color`, each rounded to the display unit when `round` is set.
  double totalAreaByColor(const QColor& color, bool round) const;
  // The colours' unrounded totals, each rounded once, then added.
  double totalAreaBySelectedColors(const QVector<QColor>& colors, bool round) const;

 private:
  QHash<QString, QVector<QPointer<AnnotationItem>>> m_byColorName;
  QVector<QPointer<AnnotationItem>> m_annotations;
};
