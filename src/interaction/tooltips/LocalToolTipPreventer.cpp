/*
 * Hides a showing tooltip, then holds the window's first entry itself, so timer ticks no longer
 * find it.
 */
#include "interaction/tooltips/LocalToolTipPreventer.h"

#include "controls/CursorToolTip.h"

LocalToolTipPreventer::LocalToolTipPreventer(HWND window)
{
    HideCursorToolTip();
    entry_ = ToolTipTimerRegistry::Instance().Take(window);
}

LocalToolTipPreventer::~LocalToolTipPreventer()
{
    ToolTipTimerRegistry::Instance().PutBack(std::move(entry_));
}
