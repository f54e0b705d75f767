/*
 * Turns figures of a run's report into translated sentences, and returns an empty string where
 * there is nothing to tell.
 */
#include "domain/import/RunReportTexts.h"

#include <QCoreApplication>

#include "Meridane/pipeline/states/ProcessReport.h"

namespace import {

QString runFailureCause(const quarn::pipeline::ProcessReport& report) {
  // An unset count says nothing about the cause; 0 or 1 captures give the text, 2 or more do not.
  if (!report.capturesInMap || *report.capturesInMap >= 2) return {};
  return QCoreApplication::translate(
      "RunReportTexts",
      "No two captures of these images could be joined: they share no features, or there is "
      "only one capture. A map needs at least two captures that overlap. Add images of the same "
      "area taken with forward and side overlap, then process again.");
}

QString gpuNotUsedText(const quarn::pipeline::ProcessReport& report) {
  const auto& stitching = report.stitchingReport;
  if (!stitching.gpuRequested || stitching.gpuUsed) return {};
  // Escaped before it goes into the text, so that angle brackets in the reason are shown and not
  // read as formatting.
  const QString reason = QString::fromStdString(stitching.gpuFailureReason).toHtmlEscaped();
  return reason.isEmpty()
             ? QCoreApplication::translate(
                   "RunReportTexts",
                   "The GPU could not be used, so the map was composed on the CPU, which "
                   "takes longer.")
             : QCoreApplication::translate(
                   "RunReportTexts",
                   "The GPU could not be used (%1), so the map was composed on the CPU, "
                   "which takes longer.")
                   .arg(reason);
}

}  // namespace import
