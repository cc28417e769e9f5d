/*
 * Paints list rows in two stages: the parent draws them into the window's backing image, then the
 * image is copied to the viewport. A snapshot of everything the look depends on decides whether
 * the first stage is needed. Mouse and other events are first offered to the window's message
 * queue and reach Qt's own handling only if not taken there. The parent's code runs in the middle
 * of a paint, so the window is looked up again after it.
 */
#include "platform/win/controls/OwnerDrawListWidget.h"

#include "platform/win/controls/ControlMouse.h"
#include "platform/win/controls/ControlStyles.h"
#include "platform/win/controls/CtlColor.h"
#include "platform/win/controls/ListBoxRows.h"
#include "platform/win/controls/OwnerDraw.h"
#include "platform/win/gdi/DeviceContextTable.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WindowGeometry.h"
#include "platform/win/windows/WindowTable.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <iterator>

namespace
{
constexpr int dataRole = ListBoxRows::dataRole;
}

OwnerDrawListWidget::OwnerDrawListWidget(HWND window, QWidget* parent) : QListWidget(parent), window_(window)
{
    // Client coordinates are the rows' coordinates.
    setFrameShape(QFrame::NoFrame);
    setSpacing(0);
    // paintEvent covers the exposed area from the image, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
}

// Takes top and height from Qt's layout but spans the full viewport width, so the parent can draw
// across the whole line. The top is negative for a row scrolled partly out above.
QRect OwnerDrawListWidget::RowRect(int row) const
{
    if (row < 0 || row >= count()) return QRect();
    const QRect visual = visualRect(model()->index(row, 0));
    return QRect(0, visual.top(), viewport()->width(), visual.height());
}

void OwnerDrawListWidget::keyPressEvent(QKeyEvent* event)
{
    // Qt moves the caret first; the code below then looks at where it came to rest.
    QListWidget::keyPressEvent(event);
    static constexpr int caretKeys[] = {Qt::Key_Up,   Qt::Key_Down, Qt::Key_Left,   Qt::Key_Right,
                                        Qt::Key_Home, Qt::Key_End,  Qt::Key_PageUp, Qt::Key_PageDown};
    if (selectionMode() != QAbstractItemView::SingleSelection ||
        std::find(std::begin(caretKeys), std::end(caretKeys), event->key()) == std::end(caretKeys))
        return;
    // Pressing Down on the last row moves nothing, so Qt may leave an unselected caret row
    // unselected; it is selected here.
    if (QListWidgetItem* caret = currentItem(); caret && !caret->isSelected())
        setCurrentRow(currentRow(), QItemSelectionModel::ClearAndSelect);
}

bool OwnerDrawListWidget::event(QEvent* event)
{
    // The first key press turns the cues on for the rest of the widget's life, and the repaint
    // lets the focused row lose ODS_NOFOCUSRECT.
    if (event->type() == QEvent::KeyPress && !keyboardCues_) {
        keyboardCues_ = true;
        viewport()->update();
    }
    if (ControlMouse::Queue(window_, this, event)) return true;
    return QListWidget::event(event);
}

bool OwnerDrawListWidget::viewportEvent(QEvent* event)
{
    if (ControlMouse::Queue(window_, viewport(), event)) return true;
    return QListWidget::viewportEvent(event);
}

OwnerDrawListWidget::Drawn OwnerDrawListWidget::Now() const
{
    Drawn now;
    now.scroll = verticalScrollBar()->value();
    now.current = currentRow();
    now.focus = hasFocus();
    now.cues = keyboardCues_;
    now.enabled = isEnabled();
    now.size = viewport()->size();
    // The count goes first so that adding an unselected row also changes the snapshot: five rows
    // with row 2 selected give 5, 2, and a sixth row makes it 6, 2.
    now.rows.push_back(count());
    for (int row = 0; row < count(); ++row)
        if (item(row)->isSelected()) now.rows.push_back(row);
    return now;
}

void OwnerDrawListWidget::DrawRows()
{
    WindowRecord* record = WindowTable::Instance().Find(window_);
    if (!record || record->backing.isNull()) return;
    // Qt allows one active painter on an image, so painting already under way there must end
    // before the painter below opens.
    DeviceContextTable::Instance().EndPainting(&record->backing);
    {
        // The inner block closes this painter before the rows are drawn through device contexts on
        // the same image.
        QPainter painter(&record->backing);
        painter.fillRect(record->backing.rect(), CtlColor::Background(window_, CTLCOLOR_LISTBOX));
    }
    const QRect client(QPoint(0, 0), viewport()->size());
    for (int row = 0; row < count(); ++row) {
        const QRect rect = RowRect(row);
        if (!rect.intersects(client)) continue;
        UINT state = item(row)->isSelected() ? ODS_SELECTED : 0;
        // The focused row gets 0x0210 before the first key press and 0x0010 after it.
        if (row == currentRow() && hasFocus()) state |= ODS_FOCUS | (keyboardCues_ ? 0 : ODS_NOFOCUSRECT);
        if (!isEnabled()) state |= ODS_DISABLED;
        const auto data = static_cast<ULONG_PTR>(item(row)->data(dataRole).toLongLong());
        OwnerDraw::Draw(window_, ODT_LISTBOX, static_cast<UINT>(row), ODA_DRAWENTIRE, state, rect, data);
        // The parent may have destroyed the window while drawing the row; nothing of the widget is
        // touched after that.
        if (!WindowTable::Instance().Find(window_)) return;
    }
}

void OwnerDrawListWidget::paintEvent(QPaintEvent* event)
{
    WindowRecord* record = WindowTable::Instance().Find(window_);
    if (!record) return;
    const Drawn now = Now();
    // Drawing into the image asks for a repaint of its own; that one only shows the image.
    if (redraw && (!(now == drawn_) || !record->update.isEmpty())) {
        // The snapshot is stored before drawing, so the repaint that drawing causes compares
        // equal. While redraw is off it stays old, and the first paint after redraw returns still
        // sees the difference.
        drawn_ = now;
        record->update = QRegion();
        DrawRows();
        record = WindowTable::Instance().Find(window_);
        if (!record) return;
    }
    QPainter painter(viewport());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), record->backing, event->rect());
}

void OwnerDrawListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (WindowRecord* record = WindowTable::Instance().Find(window_)) WindowGeometry::ClientResized(*record);
}
