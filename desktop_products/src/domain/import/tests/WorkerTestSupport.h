#pragma once

// What the worker's tests share: a recording stand-in of the progress view,
// a pipeline whose states a test may script and whose end it sees, and the
// log lines of the worker.

#include <QObject>
#include <QSignalSpy>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/utils/Log.h"
#include "Common/utils/testing/LogCapture.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "domain/core/helpers/progress/ProgressConfig.h"
#include "domain/core/services/progress/ProgressService.h"

namespace import::testing {

// A worker's run on the whole of `bar`.
inline ::helpers::progress::Config wholeBar(ProgressService& bar) {
  ::helpers::progress::Config config;
  config.bar = &bar;
  return config;
}

// Keeps what the worker asks of a progress bar, in order, as the view would
// get it.
class ProgressRecorder {
 public:
  struct Step {
    float value;      // the bar's value after the request
    QString message;  // the bar's text after the request
  };

  explicit ProgressRecorder(ProgressService* service) {
    QObject::connect(service, &ProgressService::requestStartProgress, &m_context,
                     [this](bool, bool, bool) {
                       ++starts;
                       value = 0.0F;
                     });
    QObject::connect(service, &ProgressService::requestStopProgress, &m_context,
                     [this] { ++stops; });
    QObject::connect(service, &ProgressService::requestCompleteProgress, &m_context,
                     [this] { ++completions; });
    QObject::connect(service, &ProgressService::requestIncrementProgress, &m_context,
                     [this](float step) {
                       value += step;
                       steps.push_back({value, message});
                     });
    QObject::connect(service, &ProgressService::requestSetProgress, &m_context,
                     [this](float set) {
                       value = set;
                       steps.push_back({value, message});
                     });
    QObject::connect(service, &ProgressService::requestSetProgressMessage, &m_context,
                     [this](const QString& text) {
                       if (text == message) return;
                       message = text;
                       steps.push_back({value, message});
                     });
  }

  int starts = 0;
  int stops = 0;
  int completions = 0;
  float value = 0.0F;
  QString message;
  std::vector<Step> steps;

 private:
  QObject m_context;
};

// A pipeline that runs `script` instead of a state when one is set, and says
// when it is destroyed.
class ScriptedPipeline : public quarn::pipeline::Pipeline {
 public:
  using Script = std::function<quarn::pipeline::PipelineEvent(ScriptedPipeline&)>;

  template <typename... Args>
  explicit ScriptedPipeline(std::shared_ptr<std::atomic<bool>> destroyed, Args&&... args)
      : Pipeline(std::forward<Args>(args)...), m_destroyed(std::move(destroyed)) {}
  ~ScriptedPipeline() override {
    if (onDestroyed) onDestroyed(*this);
    if (m_destroyed) *m_destroyed = true;
  }

  quarn::pipeline::PipelineEvent executeState() override {
    return script ? script(*this) : Pipeline::executeState();
  }

  Script script;
  std::function<void(ScriptedPipeline&)> onDestroyed;

 private:
  std::shared_ptr<std::atomic<bool>> m_destroyed;
};

// The worker's lines at `level` without their prefix, as the log wrote them.
inline std::vector<std::string> workerLines(const quarn::testing::LogCapture& log,
                                            quarn::log::LogLevel level, const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : log.texts(level)) {
    const auto at = line.find("ProcessImagesWorker: " + text);
    if (at == std::string::npos) continue;
    std::string rest = line.substr(at + std::string("ProcessImagesWorker: ").size());
    while (!rest.empty() && rest.back() == '\n') rest.pop_back();
    found.push_back(rest);
  }
  return found;
}

}  // namespace import::testing
