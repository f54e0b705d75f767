#pragma once

// COLMAP 3.8 as the peer of graph building and of the adjustments after it: SIFT extraction
// and exhaustive matching with geometric verification, on the CPU with 4 threads, over a folder
// of images. It takes minutes, so one benchmark run (`./project.sh bench`, which sets
// QUARN_BENCH_RUN) runs it once and every benchmark program of that run reads its workspace:
// the database and a stamp file with the run's name and the two stage times. Without
// QUARN_BENCH_RUN each program runs it afresh.

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace quarn::bench {

struct ColmapRun {
  bool ok = false;
  double extractionS = 0.0;  // wall time of feature_extractor
  double matchingS = 0.0;    // wall time of exhaustive_matcher
  std::string database;      // the run's database.db
};

namespace detail {

// Runs the program with the arguments (no shell, so no path is interpreted), its output into
// `logPath`; the wall time in seconds, or a negative value when it failed.
inline double runTimed(const std::vector<std::string>& arguments, const std::string& logPath) {
  std::vector<std::string> all = arguments;
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1.0;
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace detail

// COLMAP's run over `imageFolder` in `workspace` (created when missing), done at most once per
// benchmark run.
inline ColmapRun runColmap(const std::string& imageFolder, const std::string& workspace) {
  namespace fs = std::filesystem;
  const char* runName = std::getenv("QUARN_BENCH_RUN");
  const fs::path stampPath = fs::path(workspace) / "stamp.txt";
  ColmapRun run;
  run.database = (fs::path(workspace) / "database.db").string();
  if (runName) {
    std::ifstream stamp(stampPath);
    std::string name;
    if (stamp >> name >> run.extractionS >> run.matchingS && name == runName) {
      run.ok = fs::exists(run.database);
      if (run.ok) return run;
    }
  }
  fs::create_directories(workspace);
  fs::remove(run.database);
  fs::remove(stampPath);
  const std::string log = (fs::path(workspace) / "colmap.log").string();
  fs::remove(log);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  run.extractionS = detail::runTimed(
      {"colmap", "feature_extractor", "--database_path", run.database, "--image_path", imageFolder,
       "--SiftExtraction.use_gpu", "0", "--SiftExtraction.num_threads", "4"},
      log);
  if (run.extractionS < 0) return run;
  run.matchingS =
      detail::runTimed({"colmap", "exhaustive_matcher", "--database_path", run.database,
                        "--SiftMatching.use_gpu", "0", "--SiftMatching.num_threads", "4"},
                       log);
  if (run.matchingS < 0) return run;
  run.ok = true;
  std::ofstream(stampPath) << (runName ? runName : "-") << ' ' << run.extractionS << ' '
                           << run.matchingS << '\n';
  return run;
}

// Image pairs COLMAP verified geometrically, by image names in ascending order, with their
// inlier counts; empty when the database cannot be read.
inline std::map<std::pair<std::string, std::string>, std::int64_t> colmapVerifiedPairs(
    const std::string& database) {
  std::map<std::pair<std::string, std::string>, std::int64_t> pairs;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return pairs;
  }
  std::map<std::int64_t, std::string> names;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT image_id, name FROM images", -1, &statement, nullptr) ==
      SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      names[sqlite3_column_int64(statement, 0)] =
          reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
    }
  }
  sqlite3_finalize(statement);
  // COLMAP's pair id is id1 * 2147483647 + id2 with id1 < id2; a pair without inliers or
  // with an undefined or degenerate configuration (0, 1) was not verified.
  constexpr std::int64_t kMaxImageId = 2147483647;
  if (sqlite3_prepare_v2(db, "SELECT pair_id, rows FROM two_view_geometries WHERE config > 1", -1,
                         &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const std::int64_t pairId = sqlite3_column_int64(statement, 0);
      const std::int64_t inliers = sqlite3_column_int64(statement, 1);
      const auto a = names.find(pairId / kMaxImageId);
      const auto b = names.find(pairId % kMaxImageId);
      if (a == names.end() || b == names.end() || inliers == 0) continue;
      pairs[std::minmax(a->second, b->second)] = inliers;
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return pairs;
}

}  // namespace quarn::bench
