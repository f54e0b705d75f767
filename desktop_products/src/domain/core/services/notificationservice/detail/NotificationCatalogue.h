#pragma once

#include <QPair>
#include <QVector>

#include <optional>

#include "domain/core/services/notification/NotificationEnums.h"
#include "domain/core/services/notificationservice/NotificationService.h"

namespace notification::detail {

// One sentence of a catalogue message, as a source text of the translation
// context "NotificationService", in the map wording; `projectWording` is the
// sentence in the project wording, null when it is the same.
struct Sentence {
  const char* text;
  const char* projectWording = nullptr;
};

// Where the URL of a notice's link comes from: a getter of the edition.
enum class Link { NONE, ERROR_STITCHING_LEARN_MORE, SHARE_TO_CLOUD_DEMO, CONTACT_SUPPORT };

struct CatalogueRow {
  Code code = Code::NONE;
  const char* title = nullptr;  // null: no title, or the shared title below
  std::optional<NotificationService::Title> sharedTitle;
  // Translated one by one and joined with the language's sentence separator.
  QVector<Sentence> message;
  bool plural = false;  // "%n" takes the count
  Options options = OK;
  QVector<QPair<Option, const char*>> buttons;  // when set, options are NONE
  Link link = Link::NONE;
  const char* linkText = nullptr;
  bool canDisable = false;
};

// The row of `code`; null for a code without a notice.
const CatalogueRow* catalogueRow(Code code);

}  // namespace notification::detail
