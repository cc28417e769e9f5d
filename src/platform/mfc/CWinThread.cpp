/*
 * Runs the message loop with its idle phase, and handles exceptions that reach a window procedure.
 * Run calls OnIdle while the queue is empty, then has PumpMessage fetch and deliver messages until
 * GetMessage answers FALSE; ExitInstance then supplies the exit code. The application object
 * serves as the current thread, so the free functions here pass their work to it.
 */
#include "platform/mfc/CWinThread.h"

#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/mfc/FrameworkIds.h"
#include "platform/win/dialogs/Dialog.h"
#include "platform/win/dialogs/DialogNavigation.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/gdi/Paint.h"
#include "platform/win/messages/MessagePump.h"
#include "platform/win/messages/MessageQueue.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/WinStyles.h"

#include <string>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread* AfxGetThread()
{
    return AfxGetApp();
}

bool AfxPreTranslateMessage(MSG* msg)
{
    if (CWinThread* thread = AfxGetThread()) return thread->PreTranslateMessage(msg);
    return CWnd::WalkPreTranslateTree(nullptr, msg);
}

LRESULT AfxProcessWndProcException(const std::exception* e, const MSG* msg)
{
    if (CWinThread* thread = AfxGetThread()) return thread->ProcessWndProcException(e, msg);
    // With no application object, a temporary thread gives the same message and the same results.
    return CWinThread().ProcessWndProcException(e, msg);
}

BOOL CWinThread::InitInstance()
{
    // FALSE makes AfxWinMain quit, so a program has to override this to reach the message loop.
    return FALSE;
}

BOOL CWinThread::PreTranslateMessage(MSG* msg)
{
    HWND main = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
    if (CWnd::WalkPreTranslateTree(nullptr, msg)) return TRUE;
    // Keys in a floating window still reach the main window's accelerators.
    if (main && msg->hwnd) {
        CWnd* window = CWnd::FromHandle(msg->hwnd);
        CWnd* top = window ? window->GetTopLevelParent() : nullptr;
        // Windows under the main window are left out, as the walk up their parents has already
        // offered it the message.
        if (top && top->GetSafeHwnd() != main && m_pMainWnd->PreTranslateMessage(msg)) return TRUE;
    }
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG count)
{
    // Command state is refreshed only on the first call of an idle phase. Run passes 0, which
    // answers TRUE, then 1, which answers FALSE and ends the phase.
    if (count == 0 && m_pMainWnd && IsWindow(m_pMainWnd->GetSafeHwnd())) {
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
        m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0);
    }
    return count < 1;
}

int CWinThread::ExitInstance()
{
    // The last message fetched is WM_QUIT, whose wParam is the exit code.
    return static_cast<int>(m_msgCur.wParam);
}

LRESULT CWinThread::ProcessWndProcException(const std::exception* e, const MSG* msg)
{
    std::string text = "An unexpected error occurred";
    if (e && e->what() && *e->what()) text += ":\n" + std::string(e->what());
    MessageBox(m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr, text.c_str(), nullptr, MB_OK | MB_ICONSTOP);
    if (!msg) return 0;
    // -1 makes the window's creation fail, so it does not live on half set up.
    if (msg->message == WM_CREATE) return -1;
    // An area left invalid would bring WM_PAINT back at once, and with it the same message box,
    // without end.
    if (msg->message == WM_PAINT) ValidateRect(msg->hwnd, nullptr);
    return 0;
}

BOOL CWinThread::IsIdleMessage(MSG* msg)
{
    if (msg->message == WM_MOUSEMOVE) {
        // A repeated move at an unchanged position does not count as activity; otherwise a resting
        // mouse could keep restarting the idle phase.
        if (msg->pt.x == m_ptCursorLast.x && msg->pt.y == m_ptCursorLast.y && m_nMsgLast == msg->message)
            return FALSE;
        m_ptCursorLast = msg->pt;
    }
    m_nMsgLast = msg->message;
    return msg->message != WM_PAINT;
}

BOOL CWinThread::PumpMessage()
{
    if (!GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
    // Pre-translation comes before dialog navigation, so an accelerator gets a key before the
    // dialog does. A message taken at either step is not dispatched.
    if (PreTranslate(&m_msgCur)) return TRUE;
    if (m_msgCur.message >= WM_KEYFIRST && m_msgCur.message <= WM_KEYLAST) {
        const HWND dialog = DialogNavigation::DialogOf(m_msgCur.hwnd);
        if (dialog && IsDialogMessage(dialog, &m_msgCur)) return TRUE;
    }
    TranslateMessage(&m_msgCur);
    DispatchMessage(&m_msgCur);
    return TRUE;
}

int CWinThread::Run()
{
    MessageQueue& queue = MessageQueue::Instance();
    MessagePump* pump = MessagePump::Get();
    MSG peek{};
    bool idle = true;
    LONG count = 0;
    for (;;) {
        while (idle) {
            // Input that Qt holds becomes messages first: the queue is only idle when both are empty.
            if (pump) pump->Pump(false);
            // This only peeks: the message stays queued for PumpMessage to fetch.
            if (queue.Take(&peek, nullptr, 0, 0, false)) break;
            if (!OnIdle(count++)) idle = false;
        }
        // The body runs before the queue is tested, so once idle work is done PumpMessage waits in
        // GetMessage instead of spinning.
        do {
            if (!PumpMessage()) return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                idle = true;
                // Restarting at 0 makes the next idle phase refresh the command state again.
                count = 0;
            }
        } while (queue.Take(&peek, nullptr, 0, 0, false));
    }
}
