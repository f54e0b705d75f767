/*
 * Turns a code into a worded notice and delivers it through one signal. composeNotification looks
 * up the catalogue row, translates its texts and picks wording and links from the edition data
 * stored at construction. show() copies the record, adds the code prefix where the type calls for
 * it and passes it to publish, which emits at once on the service's own thread and otherwise
 * queues it for emitPending. The mutex guards just that queue; composing reads constant members
 * and the constant catalogue.
 */
#include "domain/core/services/notificationservice/NotificationService.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QThread>

#include <utility>

#include "Common/utils/Log.h"
#include "application/desktop_common/helpers/TrHelpers.h"
#include "domain/core/services/notificationservice/detail/NotificationCatalogue.h"

namespace {

using notification::Code;
using notification::Type;
using notification::detail::CatalogueRow;
using notification::detail::Link;
using quarn::log::LogLevel;

// Has to equal the context given to the translation macros around the literals, since lookups go
// by context and source text; on a mismatch Qt returns the source text untranslated.
const char kContext[] = "NotificationService";

QString translate(const char* text, int n = -1) {
  return QCoreApplication::translate(kContext, text, nullptr, n);
}

QUrl linkUrl(Link link, const edition::Identity& identity) {
  switch (link) {
    case Link::ERROR_STITCHING_LEARN_MORE:
      return identity.errorStitchingLearnMoreUrl;
    case Link::SHARE_TO_CLOUD_DEMO:
      return identity.shareToCloudDemoUrl;
    case Link::CONTACT_SUPPORT:
      return identity.contactSupportUrl;
    case Link::NONE:
      break;
  }
  return {};
}

// Joins the sentences with a translated space, each in the wanted wording; a sentence without a
// project wording uses `text` in both. For a plural row every sentence gets `n`, so with 3 "Failed
// to gather %n log file(s)." reads "Failed to gather 3 log file(s)." when no translation is
// loaded.
QString composeMessage(const CatalogueRow& row, int n, bool inMapWording,
                       const edition::Identity& identity) {
  QString message;
  for (int i = 0; i < row.message.size(); ++i) {
    const notification::detail::Sentence& sentence = row.message[i];
    const char* text = inMapWording || sentence.projectWording == nullptr ? sentence.text
                                                                          : sentence.projectWording;
    if (i > 0) message += spaceTr();
    message += translate(text, row.plural ? n : -1);
  }
  if (row.code == Code::COUCHBASE_DB_USE_ATTEMPT) {
    // One pass over the three placeholders, so a "%2" in the name stays.
    message = message.arg(identity.name, QStringLiteral("1.11.0"), QStringLiteral("2.2.0"));
  }
  return message;
}

// "R0011: " for code 11.
QString codePrefix(Code code) {
  return QStringLiteral("R%1: ").arg(static_cast<int>(code), 4, 10, QLatin1Char('0'));
}

QString typeName(Type type) {
  return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(static_cast<int>(type)));
}

}  // namespace

NotificationService::NotificationService(const edition::Capabilities& capabilities,
                                         edition::Identity identity)
    : m_mapWording(capabilities.mapWording), m_identity(std::move(identity)) {
  // Queued connections to notificationChanged need the pointer type registered by name to carry it
  // between threads.
  qRegisterMetaType<NotificationDataPtr>("NotificationDataPtr");
  connect(this, &NotificationService::notificationChanged, this,
          &NotificationService::logNotification);
}

NotificationData NotificationService::composeNotification(Type type, Code code, int n) const {
  NotificationData data;
  data.type = type;
  data.code = code;
  const CatalogueRow* row = notification::detail::catalogueRow(code);
  // A code without a row still gives a usable record, with type and code set before the lookup.
  if (row == nullptr) return data;

  if (row->sharedTitle) {
    data.title = getTitle(*row->sharedTitle);
  } else if (row->title != nullptr) {
    data.title = translate(row->title);
  }
  data.message = composeMessage(*row, n, m_mapWording, m_identity);
  data.options = row->options;
  for (const auto& button : row->buttons)
    data.buttons.append({button.first, translate(button.second)});
  if (row->link != Link::NONE) {
    data.linkText = translate(row->linkText);
    data.linkUrl = linkUrl(row->link, m_identity);
  }
  data.canDisable = row->canDisable;
  return data;
}

void NotificationService::showNotification(Type type, Code code) {
  show(composeNotification(type, code, 0));
}

void NotificationService::showNotificationWithPlural(Type type, Code code, int n) {
  show(composeNotification(type, code, n));
}

void NotificationService::show(const NotificationData& data) {
  // The prefix goes into the copy, so showing the same record twice does not prefix it twice.
  auto copy = std::make_shared<NotificationData>(data);
  if (copy->type == Type::ERROR || copy->type == Type::WARNING) {
    copy->message.prepend(codePrefix(copy->code));
  }
  publish(std::move(copy));
}

void NotificationService::setNotification(const NotificationDataPtr& data) {
  emit notificationChanged(data);
}

// A null pointer means "withdraw". It takes the same way as a notice, so it keeps its place among
// those raised on the same thread; logNotification skips it.
void NotificationService::hide() { publish({}); }

void NotificationService::publish(NotificationDataPtr data) {
  if (QThread::currentThread() == thread()) {
    emit notificationChanged(data);
    return;
  }
  {
    // The lock ends before the call is queued. As the push comes first, an emitPending that will
    // find the notice is sure to follow.
    const std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_pending.push_back(std::move(data));
  }
  QMetaObject::invokeMethod(this, "emitPending", Qt::QueuedConnection);
}

void NotificationService::emitPending() {
  std::deque<NotificationDataPtr> batch;
  {
    const std::lock_guard<std::mutex> lock(m_pendingMutex);
    // Takes the whole queue and emits without the lock, so slow receivers do not block threads
    // that publish. If three notices wait, the first call emits all three and the two calls queued
    // after it find nothing.
    batch.swap(m_pending);
  }
  for (const NotificationDataPtr& data : batch) emit notificationChanged(data);
}

QString NotificationService::getTitle(Title title) const {
  struct Texts {
    const char* maps;      // in the map wording
    const char* projects;  // in the project wording
  };
  // In the order of the enumerators of Title, which serve as the index: CONFIRM_TO_DELETE_MAP has
  // the value 5 and reads kTitles[5]. A new title needs its entry at the same position.
  static const Texts kTitles[] = {
      {QT_TRANSLATE_NOOP("NotificationService", "Map created in a newer version"),
       QT_TRANSLATE_NOOP("NotificationService", "Project created in a newer version")},
      {QT_TRANSLATE_NOOP("NotificationService", "Map storage error"),
       QT_TRANSLATE_NOOP("NotificationService", "Project storage error")},
      {QT_TRANSLATE_NOOP("NotificationService", "Failed to rename map"),
       QT_TRANSLATE_NOOP("NotificationService", "Failed to rename project")},
      {QT_TRANSLATE_NOOP("NotificationService", "Failed to load map"),
       QT_TRANSLATE_NOOP("NotificationService", "Failed to load project")},
      {QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard map"),
       QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard project")},
      {QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete map"),
       QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete project")},
      {QT_TRANSLATE_NOOP("NotificationService", "Confirm to import map"),
       QT_TRANSLATE_NOOP("NotificationService", "Confirm to import project")},
      {QT_TRANSLATE_NOOP("NotificationService", "Confirm to export map"),
       QT_TRANSLATE_NOOP("NotificationService", "Confirm to export project")},
      {QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete marker"),
       QT_TRANSLATE_NOOP("NotificationService", "Confirm to delete annotation")},
      {QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard marker"),
       QT_TRANSLATE_NOOP("NotificationService", "Confirm to discard annotation")},
      {QT_TRANSLATE_NOOP("NotificationService", "Maps and account notification"),
       QT_TRANSLATE_NOOP("NotificationService", "Projects and account notification")}};
  const auto index = static_cast<std::size_t>(title);
  // A value outside the table, also a negative one, which becomes huge as std::size_t, gives an
  // empty title.
  if (index >= std::size(kTitles)) return {};
  return translate(m_mapWording ? kTitles[index].maps : kTitles[index].projects);
}

void NotificationService::logNotification(const NotificationDataPtr& data) {
  if (!data) return;
  LogLevel level;
  switch (data->type) {
    case Type::ERROR:
      level = LogLevel::ERROR;
      break;
    case Type::WARNING:
    case Type::ALERT:
      level = LogLevel::WARNING;
      break;
    case Type::MESSAGE:
    case Type::QUESTION:
      level = LogLevel::NOTICE;
      break;
    default:
      return;
  }
  QUARN_LOG(level) << QStringLiteral("Notification: Type: %1, Code: %2(%3)")
                          .arg(typeName(data->type), codePrefix(data->code),
                               notification::codeName(data->code))
                          .toStdString();
}
