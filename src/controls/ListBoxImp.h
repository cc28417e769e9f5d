#pragma once

#include "controls/BoxImp.h"
#include "platform/mfc/CBitmap.h"
#include "platform/mfc/CListBox.h"

#include <memory>

// The window half of an object list box: an owner-drawn list box whose rows are drawn by their
// representations, whose clicks go first to the columns of the row under the mouse, and which starts
// drags, context menus and double-click actions through the typed half's hooks.
class ListBoxImp : public CListBox, public virtual BoxImp
{
public:
    // The control id is not kept: the owning dialog attaches the control.
    ListBoxImp(CWnd* owner, int controlId, int mostDerived = 0);
    ~ListBoxImp() override;

    int Add(BoxRep* rep) override;
    int Insert(int index, BoxRep* rep) override;
    void* RemoveItem(void* item) override;
    void* RemoveAt(int index) override;
    void* SelectItem(void* item) override;
    void* SelectAt(int index) override;
    void ClearSelection() override;
    void* ItemAt(int index) override;
    void* GetSelectedItem() override;
    void* SelectFirstItem() override;
    int GetSelectedCount() override;
    int GetSelectedItems(int* buffer, int size) override;
    void InvalidateBox() override;
    int GetRowCount() override;
    void SetRedrawFlag(int on) override;
    void SetMouseClient(BoxMouseClient* client) override;
    void RemoveAll(int deleteItems) override;
    HWND GetListWindow() override { return m_hWnd; }

    // The owner-draw requests, handed back by the parent.
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    int CompareItem(COMPAREITEMSTRUCT* item) override;
    // Before the window goes; boxes that registered a drop target unregister it here.
    virtual void OnBeforeDestroy() {}

    // The images of check columns (resources 202 and 203), null where the program has none.
    HBITMAP GetCheckBitmap(bool checked) const { return checked ? checked_ : unchecked_; }
    CWnd* GetOwner() const { return owner_; }

protected:
    LRESULT OnDestroy(WPARAM, LPARAM);
    LRESULT OnLButtonDown(WPARAM, LPARAM);
    LRESULT OnMouseMoveMessage(WPARAM, LPARAM);
    LRESULT OnLButtonUp(WPARAM, LPARAM);
    LRESULT OnLButtonDblClk(WPARAM, LPARAM);
    LRESULT OnRButtonDown(WPARAM, LPARAM);
    LRESULT OnCommandMessage(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    using BoxImp::OnDoubleClick;
    void OnButtonDown(UINT flags, int x, int y);
    void OnMouseMove(UINT flags, int x, int y);
    int OnDoubleClick(UINT flags, int x, int y);
    void OnRightButtonDown(UINT flags, int x, int y);

private:
    BoxRep* RepAt(int index);
    int FindRow(void* item);
    void SelectAfterRemoval(int removed);
    // Offers the click to the columns of the rows from the top visible one; true when one took it.
    bool OfferClick(POINT point);
    void* ItemUnder(POINT point);

    CWnd* owner_;
    CBitmap checked_;
    CBitmap unchecked_;
    int pressed_ = 0;
    RECT pressedRow_{0, 0, 0, 0};
    std::unique_ptr<BoxMouseClient> mouseClient_;
};
