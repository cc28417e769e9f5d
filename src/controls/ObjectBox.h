#pragma once

#include "controls/BoxImp.h"
#include "controls/ListBoxColumn.h"
#include "controls/ObjectBoxRep.h"

// The typed half of an object list box of T: typed access to the rows and the hooks a concrete box
// overrides. By default a box does not drag, has no menu and does nothing on a double click.
template <class T> class ObjectBox : public virtual BoxImp
{
public:
    explicit ObjectBox(CWnd* owner) : owner_(owner) {}
    ObjectBox(const ObjectBox&) = delete;
    ObjectBox& operator=(const ObjectBox&) = delete;
    ~ObjectBox() override
    {
        while (ListBoxColumn* column = columns_) {
            columns_ = column->GetNext();
            delete column;
        }
    }

    // Appends a column to the chain every row draws; the box owns it.
    void AppendColumn(ListBoxColumn* column)
    {
        column->SetBox(this);
        if (last_)
            last_->SetNext(column);
        else
            columns_ = column;
        last_ = column;
    }
    ListBoxColumn* GetColumns() const { return columns_; }
    // Appends a row for the item, drawn by the columns; answers its index.
    int AddObject(T* item) { return Add(new ObjectBoxRep<T>(item, columns_)); }
    int InsertObject(int index, T* item) { return Insert(index, new ObjectBoxRep<T>(item, columns_)); }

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
    ListBoxColumn* columns_ = nullptr;
    ListBoxColumn* last_ = nullptr;
};
