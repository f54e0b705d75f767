#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Velmora/ioimage/gdal/Gdal.h"

namespace velmora::ioimage::testing {

// Collects GDAL's messages, from every thread, while it lives, instead of letting them reach
// standard error; the default handler comes back afterwards. For tests that provoke GDAL's
// errors on purpose and check GDAL's own words.
class GdalMessageCapture {
 public:
  struct Message {
    gdal::MessageClass messageClass;
    int number;
    std::string text;
    bool operator==(const Message& other) const {
      return messageClass == other.messageClass && number == other.number && text == other.text;
    }
  };

  GdalMessageCapture() {
    gdal::setMessageHandler([this](gdal::MessageClass c, int number, const std::string& text) {
      const std::lock_guard<std::mutex> lock(m_mutex);
      m_messages.push_back({c, number, text});
    });
  }
  ~GdalMessageCapture() { gdal::setMessageHandler({}); }
  GdalMessageCapture(const GdalMessageCapture&) = delete;
  GdalMessageCapture& operator=(const GdalMessageCapture&) = delete;

  std::vector<Message> messages() const {
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
  }
  // How many messages hold `text`.
  std::size_t count(const std::string& text) const {
    std::size_t n = 0;
    for (const Message& message : messages()) {
      n += message.text.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
  }
  void clear() {
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
  }

 private:
  mutable std::mutex m_mutex;
  std::vector<Message> m_messages;
};

}  // namespace velmora::ioimage::testing
