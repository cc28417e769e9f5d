#pragma once

#include "platform/win/base/WinTypes.h"

#include <QListWidget>

#include <vector>

// The widget of an owner-drawn list box (LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE). Rows are drawn by
// the parent through WM_DRAWITEM into the list box's own image, the rest is filled with the background
// the parent answers to WM_CTLCOLORLISTBOX. Mouse input reaches the window procedure as messages; the
// list box's own procedure then selects. Until a key is pressed in it, the focus is not marked on
// the rows it draws whole (ODS_NOFOCUSRECT), as the window system hides the keyboard's cues from a
// person who works with the mouse. In a single-selection list box the keys that move the caret
// select the row it rests on, also where it cannot move on.
class OwnerDrawListWidget : public QListWidget
{
    Q_OBJECT
public:
    OwnerDrawListWidget(HWND window, QWidget* parent);

    // The height of fixed rows (and the default of variable ones).
    int itemHeight = 16;
    // WM_SETREDRAW: while off nothing is drawn.
    bool redraw = true;
    // The row rectangle in client coordinates; empty for a bad row.
    QRect RowRect(int row) const;

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Drawn {
        int scroll = -1;
        int current = -1;
        bool focus = false;
        bool cues = false;
        bool enabled = true;
        QSize size;
        std::vector<int> rows; // count, then the selected rows
        bool operator==(const Drawn&) const = default;
    };
    Drawn Now() const;
    void DrawRows();

    HWND window_;
    Drawn drawn_;
    bool keyboardCues_ = false;
};
