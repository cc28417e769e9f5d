/*
 * Sends the custom-draw notifications for one paint of a tool bar and keeps the receiver's answers
 * between the steps. PrePaint comes first, then ItemPrePaint and ItemPostPaint for each button,
 * and PostPaint last, because each step reads an answer stored earlier.
 */
#include "app/ToolBarCustomDraw.h"

#include "app/CToolBarEx.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Window.h"

ToolBarCustomDraw::ToolBarCustomDraw(HDC dc, const CToolBarEx& bar)
    : dc_(dc), bar_(bar.m_hWnd), barId_(static_cast<UINT_PTR>(bar.GetDlgCtrlID())),
      receiver_(bar.GetCustomDrawReceiver())
{
}

void ToolBarCustomDraw::PrePaint(const RECT& rect)
{
    paintRect_ = rect;
    paintAnswer_ = Send(CDDS_PREPAINT, rect, 0, 0);
}

bool ToolBarCustomDraw::ItemPrePaint(const RECT& rect, UINT id, bool enabled, bool pushed)
{
    // Resetting the answer keeps ItemPostPaint from acting on the previous button's answer when
    // this one is not announced.
    itemAnswer_ = CDRF_DODEFAULT;
    if (!(paintAnswer_ & CDRF_NOTIFYITEMDRAW)) return false;
    itemRect_ = rect;
    itemId_ = id;
    // A disabled button that is pushed carries both flags; an enabled one that is not pushed gives
    // 0.
    itemState_ = (enabled ? 0 : CDIS_DISABLED) | (pushed ? CDIS_CHECKED : 0);
    itemAnswer_ = Send(CDDS_ITEMPREPAINT, itemRect_, itemId_, itemState_);
    return (itemAnswer_ & CDRF_SKIPDEFAULT) != 0;
}

void ToolBarCustomDraw::ItemPostPaint()
{
    // Repeats the rectangle, id and state of the last ItemPrePaint, so it must run before the next
    // button starts.
    if (itemAnswer_ & CDRF_NOTIFYPOSTPAINT) Send(CDDS_ITEMPOSTPAINT, itemRect_, itemId_, itemState_);
}

void ToolBarCustomDraw::PostPaint()
{
    if (paintAnswer_ & CDRF_NOTIFYPOSTPAINT) Send(CDDS_POSTPAINT, paintRect_, 0, 0);
}

LRESULT ToolBarCustomDraw::Send(DWORD stage, const RECT& rect, UINT id, UINT state) const
{
    // A bar moved to another window may outlive the window it was created in.
    if (!receiver_ || !IsWindow(receiver_)) return CDRF_DODEFAULT;
    NMCUSTOMDRAW draw{};
    draw.hdr = NMHDR{bar_, barId_, NM_CUSTOMDRAW};
    draw.dwDrawStage = stage;
    draw.hdc = dc_;
    draw.rc = rect;
    draw.dwItemSpec = id;
    draw.uItemState = state;
    // SendMessage returns only after the receiver has handled the notification, so the local
    // structure lives long enough.
    return SendMessage(receiver_, WM_NOTIFY, static_cast<WPARAM>(barId_), reinterpret_cast<LPARAM>(&draw));
}
