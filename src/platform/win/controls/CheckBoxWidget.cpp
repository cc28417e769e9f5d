/*
 * Adapts QCheckBox to manual and multi-line check boxes. Single-line ones are painted by Qt;
 * multi-line ones are painted here piece by piece, with TextRect fixing where the wrapped text
 * goes.
 */
#include "platform/win/controls/CheckBoxWidget.h"

#include <QStyleOptionButton>
#include <QStylePainter>

CheckBoxWidget::CheckBoxWidget(const QString& text, bool automatic, QWidget* parent)
    : QCheckBox(text, parent), automatic_(automatic)
{
}

void CheckBoxWidget::SetMultiLine(bool multiLine, bool top)
{
    multiLine_ = multiLine;
    top_ = top;
    update();
}

QRect CheckBoxWidget::TextRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    // The style gives the left edge; the full height lets the alignment flags place the text at
    // the top or middle of the widget.
    return multiLine_ ? QRect(contents.left(), 0, width() - contents.left(), height()) : contents;
}

void CheckBoxWidget::nextCheckState()
{
    // Qt calls this on a click; skipping the base leaves the state alone, while clicked is still
    // emitted.
    if (automatic_) QCheckBox::nextCheckState();
}

bool CheckBoxWidget::hitButton(const QPoint& point) const
{
    return rect().contains(point);
}

void CheckBoxWidget::paintEvent(QPaintEvent* event)
{
    if (!multiLine_) {
        QCheckBox::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString text = option.text;
    const QRect textRect = TextRect();
    const int flags =
        Qt::AlignLeft | Qt::TextWordWrap | Qt::TextShowMnemonic | (top_ ? Qt::AlignTop : Qt::AlignVCenter);
    // Measures the wrapped lines so that the focus frame fits the text and not the whole text
    // area.
    const QRect used = fontMetrics().boundingRect(textRect, flags, text);
    QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const int lineHeight = fontMetrics().height();
    box.moveTop(top_ ? (lineHeight - box.height()) / 2 : (height() - box.height()) / 2);
    option.rect = box;
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textRect, flags, text);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = used.adjusted(-1, 0, 1, 0);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
