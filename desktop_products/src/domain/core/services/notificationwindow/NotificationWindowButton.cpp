/*
 * Builds the five standard buttons of the dialog afresh on each call, with texts looked up in the
 * language in force at that moment; button texts never change, so new texts need new buttons.
 */
#include "domain/core/services/notificationwindow/NotificationWindowButton.h"

#include <QCoreApplication>

NotificationWindowButton::NotificationWindowButton(QObject* parent) : QObject(parent) {}

NotificationWindowButton::NotificationWindowButton(const QString& title,
                                                   notification::Option option, QObject* parent)
    : QObject(parent), m_title(title), m_option(option) {}

NotificationWindowButtons notificationWindowButtons() {
  NotificationWindowButtons buttons;
  const auto add = [&buttons](const char* text, notification::Option option) {
    buttons.push_back(std::make_unique<NotificationWindowButton>(
        QCoreApplication::translate("notificationWindowButtons", text), option));
  };
  // QT_TRANSLATE_NOOP only marks the text for extraction; the lookup happens in add. Both must
  // name the same context, or the button keeps its English text.
  add(QT_TRANSLATE_NOOP("notificationWindowButtons", "Cancel"), notification::CANCEL);
  add(QT_TRANSLATE_NOOP("notificationWindowButtons", "No"), notification::NO);
  add(QT_TRANSLATE_NOOP("notificationWindowButtons", "Yes to all"), notification::YES_TO_ALL);
  add(QT_TRANSLATE_NOOP("notificationWindowButtons", "Yes"), notification::YES);
  add(QT_TRANSLATE_NOOP("notificationWindowButtons", "OK"), notification::OK);
  return buttons;
}
