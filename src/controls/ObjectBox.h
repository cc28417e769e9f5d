#pragma once

#include "controls/BoxImp.h"

// The typed half of an object list box of T: typed access to the rows and the hooks a concrete box
// overrides. By default a box does not drag, has no menu and does nothing on a double click.
template <class T> class ObjectBox : public virtual BoxImp
{
public:
    explicit ObjectBox(CWnd* owner) : owner_(owner) {}

    T* GetSelected() { return static_cast<T*>(GetSelectedItem()); }
    T* At(int index) { return static_cast<T*>(ItemAt(index)); }
    T* Select(T* item) { return static_cast<T*>(SelectItem(item)); }
    T* Remove(T* item) { return static_cast<T*>(RemoveItem(item)); }

    int DragItem(void* item) override { return DragObject(static_cast<T*>(item)); }
    void AfterDrag(void* item) override { AfterDragObject(static_cast<T*>(item)); }
    void ContextMenu(int, int) override {}
    void OnMenuCommand(UINT) override {}
    int OnDoubleClick(void* item) override { return OnDoubleClickObject(static_cast<T*>(item)); }
    CWnd* GetOwnerWindow() override { return owner_; }

protected:
    virtual int DragObject(T*) { return 0; }
    virtual void AfterDragObject(T*) {}
    virtual int OnDoubleClickObject(T*) { return 0; }

private:
    CWnd* owner_;
};
