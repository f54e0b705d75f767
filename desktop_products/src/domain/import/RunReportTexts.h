#pragma once

// What a user reads of a processing run's report: why a failed run made no
// map, in words the user can act on, and that the map was composed without
// the GPU. Plain texts (the GPU's reason is HTML-escaped, as the notices
// render rich text), translated in the context "RunReportTexts"; empty when
// the report gives nothing to say. Any thread.

#include <QString>

namespace quarn::pipeline {
struct ProcessReport;
}

namespace import {

// The cause of a failed run the report makes plain: a map of fewer than two
// captures, which matching could join to each other.
QString runFailureCause(const quarn::pipeline::ProcessReport& report);
// The notice text of a run whose composition asked for the GPU and fell
// back to the CPU, with the GPU's reason.
QString gpuNotUsedText(const quarn::pipeline::ProcessReport& report);

}  // namespace import
