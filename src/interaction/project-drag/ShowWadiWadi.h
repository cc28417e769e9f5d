#pragma once

class CWnd;
class CompositeCommand;
class DropProjectBehaviour;
struct PeekInfo;

// What a dragged project or project activity shows over a plan view while it is dragged. Points
// are in client coordinates of the feedback window, which covers the view's cell area.
class ShowWadiWadi
{
public:
    ShowWadiWadi() = default;
    ShowWadiWadi(const ShowWadiWadi&) = delete;
    ShowWadiWadi& operator=(const ShowWadiWadi&) = delete;
    virtual ~ShowWadiWadi() = default;

    virtual int HasItems() { return 1; }
    // The transparent window the frames are drawn on.
    virtual CWnd* FeedbackWindow() = 0;
    virtual void Enter(CWnd* window, int x, int y) = 0;
    // Nonzero when the drop would be accepted here.
    virtual int Over(CWnd* window, int x, int y) = 0;
    // Takes the frames off the screen.
    virtual void Leave(CWnd* window) = 0;
    // The drop is being made.
    virtual void Release() {}
    virtual void BeforeScroll() = 0;
    virtual void AfterScroll() = 0;
    // The command of the drop, owned by the caller; null for none.
    virtual CompositeCommand* MakeCommand(DropProjectBehaviour*) { return nullptr; }
    // The matching rate of a dragged project; null for none.
    virtual PeekInfo* GetPeekRecord() { return nullptr; }
};
