/*
 * Paints a frame and its caption in one pass. The caption rectangle drives both the gap cut into
 * the frame and the place of the text, so the two stay aligned when text or font changes. The
 * colours are asked for again at every paint.
 */
#include "platform/win/controls/GroupBoxWidget.h"

#include "platform/win/controls/CtlColor.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/windows/QtBridge.h"

#include <QPainter>

GroupBoxWidget::GroupBoxWidget(HWND window, const QString& text, QWidget* parent)
    : QWidget(parent), window_(window), text_(text)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void GroupBoxWidget::SetText(const QString& text)
{
    text_ = text;
    update();
}

QRect GroupBoxWidget::CaptionRect() const
{
    if (text_.isEmpty()) return QRect();
    const QFontMetrics metrics(font());
    const int left = metrics.averageCharWidth();
    // Measured without mnemonic marks, since TextShowMnemonic draws no ampersand; the 4 extra
    // pixels leave 2 on each side of the text.
    return QRect(left, 0, metrics.horizontalAdvance(WithoutMnemonics(text_)) + 4, metrics.height());
}

void GroupBoxWidget::paintEvent(QPaintEvent*)
{
    const CtlColor::Answer colours = CtlColor::Ask(window_, CTLCOLOR_STATIC);
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The etched frame: a shadow line with a light line inside it, its top through the caption's middle.
    const int top = metrics.height() / 2;
    // The 2 pixels taken off leave room for the second frame, shifted by one: at height 50 and top
    // 7 the frames end at rows 48 and 49.
    const QRect frame(0, top, width() - 2, height() - top - 2);
    const QRect caption = CaptionRect();
    // The frame is broken where the caption stands.
    painter.setClipRegion(QRegion(rect()) - QRegion(caption));
    painter.setPen(ToQColor(GetSysColor(COLOR_BTNSHADOW)));
    painter.drawRect(frame);
    painter.setPen(ToQColor(GetSysColor(COLOR_BTNHIGHLIGHT)));
    painter.drawRect(frame.translated(1, 1));
    if (caption.isEmpty()) return;
    // The caption lies in the area clipped out above.
    painter.setClipping(false);
    if (colours.background.alpha()) painter.fillRect(caption, colours.background);
    painter.setPen(isEnabled() ? colours.text : ToQColor(GetSysColor(COLOR_GRAYTEXT)));
    painter.setFont(font());
    painter.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                     text_);
}
