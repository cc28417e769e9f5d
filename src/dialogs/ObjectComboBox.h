#pragma once

#include "controls/Representation.h"
#include "platform/mfc/CComboBox.h"
#include "platform/mfc/CDataExchange.h"
#include "platform/mfc/DataExchange.h"

// A combo box of a dialog whose entries are objects: each entry shows the representation's text
// and carries the object.
template <class T> class ObjectComboBox
{
public:
    ObjectComboBox(CWnd* owner, int controlId, Representation<T> representation)
        : owner_(owner), controlId_(controlId), representation_(representation)
    {
    }

    // Subclasses the dialog's control once.
    void Attach(CDataExchange* exchange) { DDX_Control(exchange, controlId_, box_); }
    CComboBox& Box() { return box_; }

    int Add(T* item)
    {
        char text[128];
        representation_(item, text, sizeof text);
        const int index = box_.AddString(text);
        if (index >= 0) box_.SetItemDataPtr(index, item);
        return index;
    }
    T* SelectAt(int index)
    {
        if (box_.SetCurSel(index) < 0) return nullptr;
        return static_cast<T*>(box_.GetItemDataPtr(index));
    }
    T* GetSelected() const
    {
        const int index = box_.GetCurSel();
        return index < 0 ? nullptr : static_cast<T*>(box_.GetItemDataPtr(index));
    }
    int GetCount() const { return box_.GetCount(); }
    void ResetContent() { box_.ResetContent(); }
    // No entry carries the item: the selection is cleared.
    void Select(const T* item)
    {
        for (int index = 0; index < box_.GetCount(); ++index)
            if (box_.GetItemDataPtr(index) == item) {
                box_.SetCurSel(index);
                return;
            }
        ClearSelection();
    }
    void ClearSelection() { box_.SetCurSel(-1); }
    CWnd* GetOwner() const { return owner_; }

private:
    CWnd* owner_; // not owned
    int controlId_;
    CComboBox box_;
    Representation<T> representation_;
};
