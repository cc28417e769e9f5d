#pragma once

#include "controls/BoxMouseClient.h"
#include "controls/BoxRep.h"

class CWnd;

// The box-of-rows interface of an object list box: the list operations come from the window half
// (ListBoxImp), the drag, menu and double-click hooks from the typed half (ObjectBox<T>); both derive
// from this class virtually, so one object sees both.
class BoxImp
{
public:
    virtual ~BoxImp() = default;
    // Takes the representation; answers the list box's answer to storing it (LB_ERR on failure).
    virtual int Add(BoxRep* rep) = 0;
    virtual int Insert(int index, BoxRep* rep) = 0;
    // Answer the removed item, or none.
    virtual void* RemoveItem(void* item) = 0;
    virtual void* RemoveAt(int index) = 0;
    virtual void* SelectItem(void* item) = 0;
    virtual void* SelectAt(int index) = 0;
    virtual void ClearSelection() = 0;
    virtual void* ItemAt(int index) = 0;
    virtual void* GetSelectedItem() = 0;
    virtual void* SelectFirstItem() = 0;
    virtual int GetSelectedCount() = 0;
    // Fills the buffer with up to size row indexes; answers how many.
    virtual int GetSelectedItems(int* buffer, int size) = 0;
    // Runs the drag of the item; non-zero when it was dropped.
    virtual int DragItem(void* item) = 0;
    virtual void AfterDrag(void* item) = 0;
    virtual void InvalidateBox() = 0;
    virtual int GetRowCount() = 0;
    virtual void SetRedrawFlag(int on) = 0;
    // The box owns the client from then on.
    virtual void SetMouseClient(BoxMouseClient* client) = 0;
    // Shows the box's context menu (commands 3000 to 3099) for a click at client coordinates.
    virtual void ContextMenu(int x, int y) = 0;
    virtual void OnMenuCommand(UINT id) = 0;
    virtual int OnDoubleClick(void* item) = 0;
    // Deletes every row representation, and with the flag the objects they show.
    virtual void RemoveAll(int deleteItems) = 0;
    virtual HWND GetListWindow() = 0;
    virtual CWnd* GetOwnerWindow() = 0;

    // Removes every row; the objects shown stay.
    void Clear() { RemoveAll(0); }
    static void DrawRep(HDC dc, const RECT& rect, BoxRep* rep)
    {
        if (rep) rep->Draw(dc, rect);
    }
    static int RepHeight(BoxRep* rep) { return rep->Height(); }
};
