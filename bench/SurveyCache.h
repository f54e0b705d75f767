#pragma once

// Rendered surveys kept between benchmark runs: each in a folder of the cache named by a digest
// of the text of all its generator's parameters, so that a changed parameter renders anew. A
// survey is rendered into "<folder>.partial" and takes its name only once its generator has
// finished and left its last file, so a render that was stopped is never taken for one. Renders
// run as programs, several at a time, each writing its output to "<folder>.log".

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace quarn::bench {

// The cache folder: $QUARN_SURVEY_CACHE, else `fallback`.
inline std::string surveyCacheFolder(const std::string& fallback) {
  const char* chosen = std::getenv("QUARN_SURVEY_CACHE");
  return chosen && *chosen ? chosen : fallback;
}

// 64-bit FNV-1a of the text, as 16 hexadecimal digits.
inline std::string digestOf(const std::string& text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

// A file's whole text, or an empty one when it cannot be read.
inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One survey of the cache.
struct CachedSurvey {
  std::string folder;  // <cache>/<generator>-<digest of key>
  std::string key;     // the generator and every one of its parameters
  std::string marker;  // the file its generator writes last
  // The program that renders the survey into the folder given as "{}" among its arguments.
  std::vector<std::string> command;

  bool ready() const { return std::filesystem::exists(folder + "/" + marker); }
  // The seconds its render took, when this cache rendered it; negative for a survey placed
  // there otherwise.
  double renderSeconds() const {
    std::ifstream in(folder + "/RENDERED.txt");
    double seconds = -1.0;
    std::string line;
    if (std::getline(in, line) && in >> seconds) return seconds;
    return -1.0;
  }
};

inline CachedSurvey cachedSurvey(const std::string& cache, const std::string& generator,
                                 const std::string& key, const std::string& marker,
                                 std::vector<std::string> command) {
  return {cache + "/" + generator + "-" + digestOf(key), key, marker, std::move(command)};
}

namespace detail {

// Starts the survey's render into its partial folder, its output into its log; 0 when it could
// not be started.
inline pid_t startRender(const CachedSurvey& survey) {
  const std::string partial = survey.folder + ".partial";
  std::filesystem::remove_all(partial);
  std::filesystem::create_directories(std::filesystem::path(partial).parent_path());
  std::vector<std::string> arguments = survey.command;
  for (std::string& argument : arguments) {
    if (argument == "{}") argument = partial;
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string log = survey.folder + ".log";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : 0;
}

// Gives the finished render its folder's name, with its key and time beside it.
inline bool adoptRender(const CachedSurvey& survey, double seconds) {
  const std::string partial = survey.folder + ".partial";
  if (!std::filesystem::exists(partial + "/" + survey.marker)) return false;
  std::ofstream(partial + "/RENDERED.txt") << survey.key << '\n' << seconds << '\n';
  std::error_code failed;
  std::filesystem::rename(partial, survey.folder, failed);
  return !failed;
}

}  // namespace detail

// Renders those of the surveys that are not ready yet, at most `parallel` at a time; says on
// standard error what it starts and how each ends. The surveys that could not be rendered.
inline std::vector<CachedSurvey> renderMissing(const std::vector<CachedSurvey>& surveys,
                                               std::size_t parallel) {
  using Clock = std::chrono::steady_clock;
  // Cells may share a survey: it is rendered once, since two renders into one partial folder
  // would spoil each other.
  std::vector<CachedSurvey> waiting;
  for (const CachedSurvey& survey : surveys) {
    const bool queued = std::any_of(waiting.begin(), waiting.end(), [&](const CachedSurvey& w) {
      return w.folder == survey.folder;
    });
    if (!survey.ready() && !queued) waiting.push_back(survey);
  }
  std::vector<CachedSurvey> failed;
  std::map<pid_t, std::pair<CachedSurvey, Clock::time_point>> running;
  std::size_t next = 0;
  while (next < waiting.size() || !running.empty()) {
    while (next < waiting.size() && running.size() < std::max<std::size_t>(1, parallel)) {
      const CachedSurvey& survey = waiting[next++];
      const pid_t child = detail::startRender(survey);
      std::cerr << "rendering " << survey.folder << " (" << survey.key << ")" << std::endl;
      if (child == 0) {
        failed.push_back(survey);
        continue;
      }
      running.emplace(child, std::make_pair(survey, Clock::now()));
    }
    if (running.empty()) continue;
    int status = 0;
    const pid_t ended = ::waitpid(-1, &status, 0);
    const auto it = running.find(ended);
    if (it == running.end()) continue;
    const CachedSurvey survey = it->second.first;
    const double seconds = std::chrono::duration<double>(Clock::now() - it->second.second).count();
    running.erase(it);
    const bool done =
        WIFEXITED(status) && WEXITSTATUS(status) == 0 && detail::adoptRender(survey, seconds);
    std::cerr << (done ? "rendered " : "could not render ") << survey.folder << " in " << seconds
              << " s" << (done ? "" : "; see " + survey.folder + ".log") << std::endl;
    if (!done) failed.push_back(survey);
  }
  return failed;
}

}  // namespace quarn::bench
