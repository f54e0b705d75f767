/*
 * Keeps the crash record and hands its formatted text to the crash handler after each change. The
 * public methods take the mutex, change the record and call publishLocked, which formats
 * everything through formatLocked and passes it on; the methods ending in "Locked" expect the
 * mutex to be held already. start and close also install and remove the handler, so that it is in
 * place only while the client runs.
 */
#include "application/desktop_common/sentry/detail/CrashClient.h"

#include <algorithm>

#include "Common/utils/Log.h"
#include "application/desktop_common/sentry/detail/CrashHandler.h"

namespace vlm::sentry::detail {
namespace {

// "a\nb" becomes "a b". The cast keeps UTF-8 text intact: where char is signed, bytes from 0x80 up
// are negative and would count as control characters.
std::string oneLine(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, ' ');
  return text;
}

}  // namespace

CrashClient& CrashClient::instance() {
  static CrashClient client;
  return client;
}

void CrashClient::start(const ClientOptions& options) {
  // Comes before the lock, since close takes the same non-recursive mutex. It is also what lets a
  // new folder take effect: installCrashHandler does nothing while a handler is installed.
  close();
  const std::lock_guard<std::mutex> lock(m_mutex);
  m_options = options;
  m_running = true;
  // Published before the handler goes in, so that even an immediate crash finds the release and
  // environment.
  publishLocked();
  installCrashHandler(m_options.databasePath);
  if (m_options.debug) {
    QUARN_LOG(quarn::log::LogLevel::NOTICE)
        << "Sentry: crash reports go to " << m_options.databasePath << ", release "
        << m_options.release;
  }
}

void CrashClient::close() {
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_running) return;
  removeCrashHandler();
  m_running = false;
  m_tags.clear();
  m_extras.clear();
  m_breadcrumbs.clear();
  // m_running is already false, so this replaces the last report text with an empty one.
  publishLocked();
}

void CrashClient::setTag(const std::string& key, const std::string& value) {
  set(m_tags, "tag", key, value);
}

void CrashClient::removeTag(const std::string& key) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_running) return;
  m_tags.erase(std::remove_if(m_tags.begin(), m_tags.end(),
                              [&](const auto& tag) { return tag.first == key; }),
               m_tags.end());
  if (m_options.debug)
    QUARN_LOG(quarn::log::LogLevel::NOTICE) << "Sentry: tag " << key << " removed";
  publishLocked();
}

void CrashClient::setExtra(const std::string& key, const std::string& value) {
  set(m_extras, "extra", key, value);
}

// Searches in order and overwrites in place, or appends a new entry. Only the value goes through
// oneLine; the key is stored as given. The kind is used just for the log.
void CrashClient::set(Entries& entries, const char* kind, const std::string& key,
                      const std::string& value) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_running) return;
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& entry) { return entry.first == key; });
  if (found == entries.end()) {
    entries.emplace_back(key, oneLine(value));
  } else {
    found->second = oneLine(value);
  }
  if (m_options.debug)
    QUARN_LOG(quarn::log::LogLevel::NOTICE)
        << "Sentry: " << kind << " " << key << " = " << oneLine(value);
  publishLocked();
}

void CrashClient::addBreadcrumb(Breadcrumb breadcrumb) {
  const std::lock_guard<std::mutex> lock(m_mutex);
  // A limit of 0 has to return here: the loop below would otherwise call pop_front on an empty
  // deque.
  if (!m_running || m_options.maxBreadcrumbs == 0) return;
  while (m_breadcrumbs.size() >= m_options.maxBreadcrumbs) m_breadcrumbs.pop_front();
  m_breadcrumbs.push_back(std::move(breadcrumb));
  if (m_options.debug) {
    QUARN_LOG(quarn::log::LogLevel::NOTICE)
        << "Sentry: breadcrumb " << m_breadcrumbs.size() << " kept";
  }
  publishLocked();
}

std::string CrashClient::reportText() const {
  const std::lock_guard<std::mutex> lock(m_mutex);
  return m_running ? formatLocked() : std::string();
}

std::string CrashClient::formatLocked() const {
  std::string text = "release: " + oneLine(m_options.release) +
                     "\nenvironment: " + oneLine(m_options.environment) + "\n";
  for (const auto& [key, value] : m_tags) text += "tag " + key + ": " + value + "\n";
  for (const auto& [key, value] : m_extras) text += "extra " + key + ": " + value + "\n";
  for (const Breadcrumb& crumb : m_breadcrumbs) {
    text += "breadcrumb " + std::to_string(crumb.timestamp) + " type=" + crumb.type +
            " category=" + crumb.category + " level=" + crumb.level + "\n";
    // The message's lines, indented.
    std::size_t begin = 0;
    // For "a\nb" the passes take "a" from 0 to 1 and "b" from 2 to 3, then begin is 4 and the loop
    // ends. Because of "<=", an empty message still gives one indented line.
    while (begin <= crumb.message.size()) {
      const std::size_t end = std::min(crumb.message.find('\n', begin), crumb.message.size());
      text += "  " + crumb.message.substr(begin, end - begin) + "\n";
      begin = end + 1;
    }
  }
  return text;
}

// Rebuilds the whole text each time, so the cost of a change grows with the number of breadcrumbs
// kept.
void CrashClient::publishLocked() { publishReportText(m_running ? formatLocked() : std::string()); }

}  // namespace vlm::sentry::detail
