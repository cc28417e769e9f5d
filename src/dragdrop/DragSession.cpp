#include "dragdrop/DragSession.h"

#include "dragdrop/DropTargetRegistry.h"
#include "dragdrop/ZQDropTarget.h"
#include "platform/mfc/CWinApp.h"
#include "platform/mfc/CWnd.h"
#include "platform/win/base/KeyState.h"
#include "platform/win/gdi/GdiConstants.h"
#include "platform/win/gdi/SystemMetrics.h"
#include "platform/win/messages/Input.h"
#include "platform/win/messages/Messages.h"
#include "platform/win/messages/WinMessages.h"
#include "platform/win/windows/Resources.h"
#include "platform/win/windows/Window.h"

#include <QtGlobal>

#include <utility>

// Outside any namespace, as Qt's resource registration needs.
static void InitDragCursors()
{
    static bool done = false;
    if (done) return;
    done = true;
    Q_INIT_RESOURCE(DragDropResources);
}

namespace
{
constexpr int DropCursorId = 212;
constexpr int NoDropCursorId = 262;

HCURSOR LoadDragCursor(int id)
{
    if (CWinApp* app = AfxGetApp()) return app->LoadCursor(static_cast<UINT>(id));
    return LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(id));
}

// The button that drags: the left one unless the system swaps them.
int PrimaryButton()
{
    return GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
}

bool PrimaryDown()
{
    return (GetAsyncKeyState(PrimaryButton()) & 0x8000) != 0;
}

bool IsEscape(const MSG& msg)
{
    return (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == VK_ESCAPE;
}

bool IsMove(const MSG& msg)
{
    return msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE;
}

bool IsButtonUp(const MSG& msg)
{
    return msg.message == WM_LBUTTONUP || msg.message == WM_RBUTTONUP;
}

bool operator==(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

int DragSession::RunDragLoop()
{
    // A target destroyed by a message dispatched in the loop leaves it through the registry.
    struct Running {
        DragSession* previous;
        ~Running() { DropTargetRegistry::Instance().SetRunningSession(previous); }
    } running{DropTargetRegistry::Instance().SetRunningSession(this)};
    // The list is complete before any target hears of the drag: a target may move its entry.
    live_.clear();
    for (ZQDropTarget* target : DropTargetRegistry::Instance().Targets())
        if (CWnd* window = target->GetWindow(); window && IsWindow(window->GetSafeHwnd()))
            live_.push_back(target);
    // By index: a target may be destroyed, and leave the list, while another hears the start.
    for (std::size_t i = 0; i < live_.size(); ++i)
        live_[i]->DragStarted(this);

    InitDragCursors();
    noDrop_ = LoadDragCursor(NoDropCursorId);
    drop_ = LoadDragCursor(DropCursorId);

    const HWND source = source_ ? source_->GetSafeHwnd() : nullptr;
    if (source) SetCapture(source);
    if (!source || GetCapture() != source) {
        EndAll();
        return 0;
    }
    GetCursorPos(&startPoint_);
    current_ = nullptr;
    answer_ = 0;
    accept_ = 0;

    for (;;) {
        if (cancelled_) return Cancelled();
        MSG msg;
        // Drain the queue, looking at the cursor again after every mouse move.
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (IsEscape(msg)) return Cancelled();
            DispatchMessage(&msg);
            if (cancelled_) return Cancelled();
            // Another window took the mouse while the button is held (a message box, the window system):
            // the drag ends as a cancel. The source letting the capture go on the release (a list box
            // does) is the release itself.
            const bool lost = GetCapture() != source;
            if (lost && PrimaryDown()) return Cancelled();
            // The keys held at the release count, not those let go after it (CTRL that forces the drop).
            if (lost || IsMove(msg) || IsButtonUp(msg)) break;
        }
        Look();
        if (!PrimaryDown() && !cancelled_) return Released();
    }
}

void DragSession::Look()
{
    POINT screen{};
    GetCursorPos(&screen);
    const HWND under = WindowFromPoint(screen);
    POINT client = screen;
    if (under) ScreenToClient(under, &client);
    ZQDropTarget* found = under ? DropTargetRegistry::Instance().Find(under) : nullptr;
    lastLooked_ = client;

    if (current_ && found == current_) {
        if (!(client == lastAsked_)) {
            answer_ = current_->DragOver(current_->GetWindow(), this, client);
            lastAsked_ = client;
        }
    } else {
        LeaveCurrent();
        current_ = found;
        answer_ = 0;
        if (current_) {
            answer_ = current_->DragEnter(current_->GetWindow(), this, client);
            lastAsked_ = client;
        }
    }
    accept_ = answer_ || (current_ && current_->ForceAccept()) ? 1 : 0;
    SetCursor(accept_ ? drop_ : noDrop_);
}

void DragSession::Forget(ZQDropTarget* target)
{
    std::erase(live_, target);
    if (current_ == target) current_ = nullptr;
}

void DragSession::Cancel()
{
    cancelled_ = 1;
    LeaveCurrent();
    EndAll();
}

void DragSession::LeaveCurrent()
{
    if (ZQDropTarget* left = std::exchange(current_, nullptr)) left->DragLeave(left->GetWindow());
}

void DragSession::EndAll()
{
    while (!live_.empty()) {
        ZQDropTarget* target = live_.front();
        live_.erase(live_.begin());
        target->DragEnded();
    }
}

int DragSession::Released()
{
    ReleaseCapture();
    // Setting the cursor where it is makes the window under it hear a mouse move.
    POINT cursor{};
    GetCursorPos(&cursor);
    SetCursorPos(cursor.x, cursor.y);
    int result = 0;
    if (accept_ && current_) {
        ZQDropTarget* target = std::exchange(current_, nullptr);
        result = target->Drop(target->GetWindow(), this, lastLooked_);
    } else {
        LeaveCurrent();
    }
    EndAll();
    return result;
}

int DragSession::Cancelled()
{
    LeaveCurrent();
    EndAll();
    // The release of the held button must not reach a window as a click. Wait for it only while the
    // button is down, so an Escape after the release cannot hang the program.
    MSG msg;
    bool consumed = false;
    while (!consumed && PrimaryDown())
        consumed = PeekMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE) != FALSE;
    if (!consumed) PeekMessage(&msg, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE);
    ReleaseCapture();
    return 0;
}
