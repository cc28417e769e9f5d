#pragma once

#include "views/planview/StatusBarFeedBack.h"

#include <string>

class IPlanView;

// The status-bar hint of the cursor over the plan views, shared by all views: the text changes
// only when the hint for the cursor id and the view under it does.
class CursorStatusBarFeedBack : public StatusBarFeedBack
{
public:
    static constexpr int moveCursor = 211;
    static constexpr int dragCursor = 212;
    static constexpr int resizeCursor = 213;

    static CursorStatusBarFeedBack& Instance();

    // The view's move, drag or resize hint for ids 211, 212 and 213, "Ready" for any other id.
    void Update(int cursorId, IPlanView* view);

private:
    CursorStatusBarFeedBack() = default;

    std::string lastText_;
};
