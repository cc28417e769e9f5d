#include "platform/mfc/CAnimateCtrl.h"

#include "platform/win/controls/CommonControlStyles.h"

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

BOOL CAnimateCtrl::Open(UINT resourceId)
{
    return static_cast<BOOL>(SendMessage(ACM_OPEN, 0, static_cast<LPARAM>(resourceId)));
}

BOOL CAnimateCtrl::Play(UINT from, UINT to, UINT repeat)
{
    return static_cast<BOOL>(SendMessage(ACM_PLAY, static_cast<WPARAM>(repeat),
                                         MAKELPARAM(static_cast<WORD>(from), static_cast<WORD>(to))));
}

BOOL CAnimateCtrl::Stop()
{
    return static_cast<BOOL>(SendMessage(ACM_STOP, 0, 0));
}

BOOL CAnimateCtrl::IsPlaying() const
{
    return static_cast<BOOL>(SendMessage(ACM_ISPLAYING, 0, 0));
}
