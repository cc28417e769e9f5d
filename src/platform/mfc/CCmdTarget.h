#pragma once

#include "platform/mfc/CObject.h"
#include "platform/mfc/MessageMap.h"

class CCmdTarget;

// Filled by OnCmdMsg when it is only asked whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
};

// An object that takes commands through the command entries of its message map. OnCmdMsg looks a
// command up in the maps of the object's classes, most derived first; the classes that route further
// (view to document, frame to view and application) override it.
class CCmdTarget : public CObject
{
    DECLARE_DYNAMIC(CCmdTarget)
public:
    // code: CN_COMMAND, CN_UPDATE_COMMAND_UI (extra is the CCmdUI), a control's notification code, or
    // MAKELONG(code, WM_NOTIFY) (extra is the NotifyArguments). With info, only answers whether a
    // handler exists and names its target.
    virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

protected:
    CCmdTarget() = default;
};
