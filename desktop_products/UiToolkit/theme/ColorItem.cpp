/*
 * Holds one named colour and looks its display name up on each call.
 */
#include "UiToolkit/theme/ColorItem.h"

#include "UiToolkit/theme/Style.h"

ColorItem::ColorItem(ColorName name, const QColor& color) : m_name(name), m_color(color) {}

QString ColorItem::colorNameTitleCase() const { return style::annotation::colorToStr(m_name); }
