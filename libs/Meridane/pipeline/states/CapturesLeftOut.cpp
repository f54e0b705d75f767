// The captures that graph building or the composition cannot load, those that
// matching joins to none of the survey, and those that the camera checks after
// the mesh adjustment disable: left out of the run, which then goes on as if
// their files had not been given.

#include <algorithm>
#include <numeric>
#include <set>

#include "Common/utils/Log.h"
#include "Common/utils/StringUtils.h"
#include "Meridane/pipeline/graphBuilding/GraphBuilderImpl.h"
#include "Meridane/pipeline/states/Pipeline.h"
#include "Meridane/stitching/include/stitching/ReflectanceTargetInfo.h"

namespace quarn::pipeline {

namespace {

// The enabled nodes outside the largest group that the inlier edges join,
// the earliest of equal groups kept.
std::set<std::uint64_t> nodesNotJoined(const graph::CameraGraph& graph) {
  const auto& nodes = graph.nodes();
  std::vector<std::size_t> parent(nodes.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&parent](std::size_t i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (const auto& edge : graph.edges()) {
    // An edge whose matches no homography supports keeps its pair only as
    // candidates: it gives the adjustment nothing to tie the two captures.
    if (edge.payload.inlierMatches.empty()) continue;
    if (!nodes[edge.from].payload.enabled || !nodes[edge.to].payload.enabled) continue;
    const std::size_t a = root(edge.from);
    const std::size_t b = root(edge.to);
    // the smaller root wins, so that among equal groups the first is kept
    parent[std::max(a, b)] = std::min(a, b);
  }
  std::vector<std::size_t> sizes(nodes.size(), 0);
  for (const auto& node : nodes) {
    if (node.payload.enabled) ++sizes[root(node.id)];
  }
  const std::size_t kept =
      static_cast<std::size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
  std::set<std::uint64_t> apart;
  for (const auto& node : nodes) {
    if (node.payload.enabled && root(node.id) != kept) apart.insert(node.id);
  }
  return apart;
}

// Says which files are left out, each with why it cannot be loaded, and keeps
// them in the run's report.
void keepNotLoaded(const std::vector<UnreadableFile>& files, const std::string& which,
                   std::vector<UnreadableFile>& kept) {
  std::vector<std::string> named;
  for (const UnreadableFile& f : files) named.push_back(f.path + " (" + f.reason + ")");
  QUARN_LOG(log::LogLevel::WARNING) << "Leaving out " << files.size() << " file(s) " << which
                                    << ": " << utils::join(named, ", ");
  kept.insert(kept.end(), files.begin(), files.end());
}

// Disables the capture of node `id` and gives the files to leave out with it.
// A capture of the reflectance panel is taken for the radiometry, not for the
// map: it leaves the map unnamed, and the graph as it is.
std::vector<std::string> disableCapture(GraphBuilderReturn& bundle, std::uint64_t id) {
  bundle.graph.nodes().at(id).payload.enabled = false;
  const auto camera = bundle.cameras.find(id);
  if (camera == bundle.cameras.end() || !camera->second) return {};
  camera->second->setDisabled();
  const std::vector<std::string>& files = camera->second->filenames();
  const auto& panels = bundle.radiometryInfo.reflectanceTargets;
  const bool showsThePanel = std::any_of(
      panels.begin(), panels.end(), [&files](const stitching::ReflectanceTargetInfo& t) {
        return std::find(files.begin(), files.end(), t.imagePath) != files.end();
      });
  return showsThePanel ? std::vector<std::string>() : files;
}

}  // namespace

bool Pipeline::leaveOutCapturesNotLoaded() {
  const std::vector<UnreadableFile> notLoaded = m_graphBuilder->getFilesNotLoaded();
  if (notLoaded.empty()) return false;
  keepNotLoaded(notLoaded, "that the scan read but whose images cannot be loaded now",
                m_processReport.filesNotLoaded);
  // a stop asked for meanwhile leaves the graph unfinished: nothing to build again
  if (m_progressCallback && !m_progressCallback(1.0f)) return true;
  buildGraphAgainWithout(filesLeftOut());
  return true;
}

PipelineEvent Pipeline::leaveOutCapturesNotRead(const std::vector<std::string>& files) {
  const std::vector<UnreadableFile> notRead = GraphBuilderImpl::whyNotLoaded(files);
  keepNotLoaded(notRead, "that the composition cannot read, and adjusting again without them",
                m_processReport.filesNotLoaded);
  if (m_progressCallback && !m_progressCallback(0.0f)) return PipelineEvent::FAILURE;
  buildGraphAgainWithout(filesLeftOut());
  leaveOutCapturesNotConnected();
  PipelineEvent adjusted = executeBundleAdjustment();
  while (adjusted == PipelineEvent::REPEAT) adjusted = executeBundleAdjustment();
  return adjusted == PipelineEvent::FAILURE ? adjusted : PipelineEvent::REPEAT;
}

void Pipeline::leaveOutCapturesNotConnected() {
  for (;;) {
    GraphBuilderReturn& bundle = results();
    std::vector<std::string> leftOut;
    for (const std::uint64_t id : nodesNotJoined(bundle.graph)) {
      const std::vector<std::string> files = disableCapture(bundle, id);
      leftOut.insert(leftOut.end(), files.begin(), files.end());
    }
    if (leftOut.empty()) {
      const auto& nodes = bundle.graph.nodes();
      m_processReport.capturesInMap = static_cast<std::uint64_t>(std::count_if(
          nodes.begin(), nodes.end(), [](const auto& node) { return node.payload.enabled; }));
      return;
    }
    QUARN_LOG(log::LogLevel::NOTICE)
        << "Left out " << leftOut.size()
        << " file(s) not connected by any feature match to the largest group of images: "
        << utils::join(leftOut, ", ");
    std::vector<std::string>& named = m_processReport.filesNotConnected;
    named.insert(named.end(), leftOut.begin(), leftOut.end());
    // a stop asked for meanwhile leaves the graph unfinished: nothing to tell apart
    if (m_progressCallback && !m_progressCallback(1.0f)) return;
    buildGraphAgainWithout(filesLeftOut());
  }
}

bool Pipeline::leaveOutCapturesFailingChecks(const std::set<std::uint64_t>& judged) {
  GraphBuilderReturn& bundle = results();
  std::vector<std::string> leftOut;
  for (const std::uint64_t id : judged) {
    if (bundle.graph.nodes().at(id).payload.enabled) continue;
    const std::vector<std::string> files = disableCapture(bundle, id);
    leftOut.insert(leftOut.end(), files.begin(), files.end());
  }
  if (leftOut.empty()) return false;
  QUARN_LOG(log::LogLevel::NOTICE)
      << "Left out " << leftOut.size()
      << " file(s) of cameras that failed the checks after the mesh adjustment, which runs "
         "again without them: "
      << utils::join(leftOut, ", ");
  std::vector<std::string>& named = m_processReport.filesFailingChecks;
  named.insert(named.end(), leftOut.begin(), leftOut.end());
  // a stop asked for meanwhile ends the run with the cameras disabled
  if (m_progressCallback && !m_progressCallback(0.0f)) return false;
  buildGraphAgainWithout(filesLeftOut());
  leaveOutCapturesNotConnected();
  return true;
}

std::vector<std::string> Pipeline::filesLeftOut() const {
  std::vector<std::string> files = m_processReport.filesNotConnected;
  const std::vector<std::string>& failing = m_processReport.filesFailingChecks;
  files.insert(files.end(), failing.begin(), failing.end());
  for (const UnreadableFile& file : m_processReport.filesNotLoaded) files.push_back(file.path);
  return files;
}

void Pipeline::buildGraphAgainWithout(const std::vector<std::string>& files) {
  const std::set<std::string> leftOut(files.begin(), files.end());
  std::shared_ptr<GraphBuilderInterface> fresh =
      m_components.makeGraphBuilder(m_graphBuilderOptions);
  std::vector<std::string> kept;
  {
    std::lock_guard<std::mutex> lock(m_intakeMutex);
    for (const std::string& path : m_imagePaths) {
      if (!leftOut.count(path)) kept.push_back(path);
    }
    if (m_processedCallback) fresh->setProcessedCallback(m_processedCallback);
    if (m_projectionCallback) fresh->setProjectionCallback(m_projectionCallback);
    // The old builder goes with its images before the new one loads any.
    m_graphBuilder = fresh;
  }
  QUARN_LOG(log::LogLevel::NOTICE) << "Building the camera graph again from " << kept.size()
                                   << " file(s), without the " << leftOut.size() << " left out";
  fresh->addImagePaths(kept, {});
  m_lastGlobalUpdateStep = 0;
  // SETUP also gives the builder the workflow's settings
  executeSetup();
  executeBuildGraph();
}

}  // namespace quarn::pipeline
