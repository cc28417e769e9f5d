#pragma once

#include "platform/mfc/CWnd.h"

// An animation control object.
class CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)
public:
    BOOL Open(UINT resourceId);
    // to 0xFFFF is the last frame, repeat -1 plays without end.
    BOOL Play(UINT from, UINT to, UINT repeat);
    BOOL Stop();
    BOOL IsPlaying() const;
};
