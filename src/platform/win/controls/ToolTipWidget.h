#pragma once

#include "platform/win/controls/ToolTipStyles.h"

#include <QLabel>
#include <QTimer>

#include <string>
#include <vector>

// The tooltip control's window and state: its tools, the tool under the cursor, the delays and the
// tip shown near the cursor. Mouse messages reach it relayed (TTM_RELAYEVENT, or the tools' own
// messages for TTF_SUBCLASS tools); the tip comes up after the initial delay and goes after the
// automatic pop delay, on a button press, or when the cursor leaves the tool.
class ToolTipWidget : public QLabel
{
    Q_OBJECT
public:
    struct Tool {
        UINT flags = 0;
        HWND window = nullptr;
        UINT_PTR id = 0;
        RECT rect{};
        bool callback = false;
        std::string text;
        LPARAM data = 0;
    };

    explicit ToolTipWidget(HWND window);

    std::vector<Tool> tools;
    bool active = true;
    int initialDelay = 500;
    int autoPopDelay = 5000;
    int reshowDelay = 100;

    // The tool a TOOLINFO names (window and id), or -1.
    int Find(const TOOLINFO& info) const;
    void Relay(const MSG& msg);
    // Takes the tip down; keepTool leaves the tool current so it does not come up again at once.
    void Pop(bool keepTool);
    // Takes a tip that came up by itself down, and one waiting for its delay: a menu opened, or
    // (outside) the window of its tool is no longer in the program's active window. A tip the program
    // tracks stays.
    void Dismiss(bool outside);
    // Shows the tip of a tool now, at the cursor or at the tracking position.
    void ShowTool(int tool);
    void Track(bool on, int tool);
    void TrackAt(QPoint screen);
    // The text of the tool, asked back from its window when it has none of its own.
    std::string Text(int tool);
    // Whether the cursor, now, is over the tool of a subclassed window; starts the delay when it is.
    void Arm();

private:
    int HitTest(HWND window, QPoint client) const;
    void Notify(UINT code, int tool);

    HWND window_;
    int current_ = -1;
    int tracking_ = -1;
    QPoint trackAt_;
    QTimer initial_;
    QTimer autoPop_;
};
