#pragma once

// The process-wide record behind crash reports: release, environment, tags,
// extras and the last breadcrumbs, kept in memory under a lock. Every change
// is formatted at once into the text the crash handler writes, so that a
// crash needs no formatting of its own. Texts are UTF-8; control characters
// in tag and extra values become blanks, so that each stays on its line.
// Between start and close any thread may call; outside that time changes
// are dropped.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vlm::sentry::detail {

struct Breadcrumb {
  std::string type;
  std::string message;
  std::string category;
  std::string level;
  std::int64_t timestamp = 0;  // seconds since the epoch
};

struct ClientOptions {
  std::string databasePath;  // the report folder, ending with "/"
  std::string release;
  std::string environment;
  bool debug = false;  // log what is recorded, at NOTICE
  std::size_t maxBreadcrumbs = 1000;
};

class CrashClient {
 public:
  static CrashClient& instance();

  // Installs the crash handler over the options' folder, with no tags,
  // extras or breadcrumbs; a running client is closed first.
  void start(const ClientOptions& options);
  // Removes the crash handler and forgets everything.
  void close();

  // A tag or extra keeps its place when set again.
  void setTag(const std::string& key, const std::string& value);
  void removeTag(const std::string& key);
  void setExtra(const std::string& key, const std::string& value);
  // The oldest breadcrumb goes once the limit is reached.
  void addBreadcrumb(Breadcrumb breadcrumb);

  // What a crash now writes between its first lines and the stack; empty
  // when not started.
  std::string reportText() const;

 private:
  using Entries = std::vector<std::pair<std::string, std::string>>;

  CrashClient() = default;
  void set(Entries& entries, const char* kind, const std::string& key, const std::string& value);
  std::string formatLocked() const;
  void publishLocked();

  mutable std::mutex m_mutex;
  bool m_running = false;
  ClientOptions m_options;
  Entries m_tags;
  Entries m_extras;
  std::deque<Breadcrumb> m_breadcrumbs;
};

}  // namespace vlm::sentry::detail
