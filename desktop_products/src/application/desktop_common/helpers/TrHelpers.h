#pragma once

// Small text pieces that depend on the user-interface language: Japanese and
// simplified Chinese put no space between words or between a number and its
// unit, and separate list items with the ideographic comma. They read the
// current language at every call and may run on any thread.

#include <QString>

// `text` decoded from UTF-8; marks a text that is never translated.
QString noTr(const char* text);

// A single space, or nothing in Japanese and simplified Chinese.
QString spaceTr();
// A single space in every language.
QString spaceNoTr();
// ", ", or the ideographic comma alone in Japanese and simplified Chinese.
QString commaWithSpaceTr();
