#pragma once

#include "controls/AddItemRecord.h"
#include "controls/PlanGridAddItemHost.h"
#include "controls/PlanGridAddItemTarget.h"
#include "controls/PlanGridGhost.h"
#include "controls/PlanGridLayout.h"

#include <memory>

// The object behind one "PLANGRID" window, kept in its extra bytes: it answers the window's messages
// and owns the layout. Painting, the mouse and row moves are the helpers it calls.
class PlanGridBase : public PlanGridAddItemHost, public PlanGridAddItemTarget
{
public:
    PlanGridBase(HWND window, DWORD style);
    ~PlanGridBase() override;

    static PlanGridBase* FromWindow(HWND window);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_DESTROY: the window is gone, the object follows.
    void Detach() { window_ = nullptr; }

    HWND Window() const { return window_; }
    PlanGridLayout& Layout() { return *layout_; }

    // The relayout step at a client size: corners invalidated, layout, scroll bars moved and updated.
    void ResizeTo(LONG width, LONG height);
    void Relayout() { ResizeTo(layout_->client.right, layout_->client.bottom); }
    void SetupScrollBars();
    void InvalidateAll();
    void InvalidateColumnCell(int column);
    void InvalidateRowCell(int row);
    void NotifyParent(WORD code);
    // The scrolls of PGM_SETFIRSTCOLUMN and PGM_SETFIRSTROW; both answer the old value.
    int ScrollToColumn(int column);
    int ScrollToRow(int line);
    // The virtual key of the physical primary button.
    static int PrimaryButton();
    static int ClampShift(LONG shift);

    // PlanGridAddItemHost
    int IsDragging() override;
    void BeginDrag(LPARAM payload) override;
    void Track(const MSG& msg) override;
    int EndDrag() override;
    void DrawGhost(AddItemRecord& record) override;
    // PlanGridAddItemTarget
    HWND GetWindow() override { return window_; }
    int CanAccept(int kind) override;
    void Enter(AddItemRecord& record) override;
    void Move(AddItemRecord& record) override;
    void Leave(AddItemRecord& record) override;
    int Drop(AddItemRecord& record) override;
    int AutoScrollStep() override;
    void Test(AddItemRecord& record) override;

    PlanGridGhost ghost;
    RECT paintRect{};
    int paintAll = 0;

private:
    bool Operation(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    LRESULT SetRowSelected(int row, LPARAM flag);
    void MarkTarget(AddItemRecord& record);

    HWND window_;
    std::unique_ptr<PlanGridLayout> layout_;
};
