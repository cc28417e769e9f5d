#pragma once

#include "platform/mfc/CCmdTarget.h"
#include "platform/win/base/WinTypes.h"

#include <exception>

class CWnd;

// The user-interface thread's object: its main window, the message loop with the idle phase, the
// look at every message before it is dispatched, and the report of exceptions that escape a handler.
// Everything runs on the Qt main thread.
class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread() = default;

    CWnd* m_pMainWnd = nullptr;
    CWnd* GetMainWnd() const { return m_pMainWnd; }

    virtual BOOL InitInstance();
    // Takes and dispatches messages until WM_QUIT; while the queue is empty it calls OnIdle with 0, 1,
    // ... until OnIdle answers FALSE, and starts again with 0 after the next message. Answers
    // ExitInstance's result.
    virtual int Run();
    // Each message the loops take, before dispatch: the windows from the message's one up to its
    // top-level window, then the main window for messages of other top-level windows.
    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual BOOL OnIdle(LONG count);
    virtual int ExitInstance();
    // Reports the exception in a message box and answers the result the message then has: -1 for
    // WM_CREATE, 0 otherwise (a paint validates its window). e is null for an exception of another kind.
    virtual LRESULT ProcessWndProcException(const std::exception* e, const MSG* msg);
    // Takes one message and dispatches it; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    // Whether the message starts a new idle phase (a mouse move that did not move does not).
    virtual BOOL IsIdleMessage(MSG* msg);

protected:
    MSG m_msgCur{};
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
};

// The thread object of the program (its application object), or null.
CWinThread* AfxGetThread();
// What the window layer's loops ask before dispatching a message.
bool AfxPreTranslateMessage(MSG* msg);
LRESULT AfxProcessWndProcException(const std::exception* e, const MSG* msg);
