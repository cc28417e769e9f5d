#pragma once

#include "controls/ListBoxImp.h"
#include "controls/ObjectBox.h"

// A concrete object list box of T: its dialog attaches the list-box control (DDX_Control or
// SubclassWindow), the rows come through Add and Insert.
template <class T> class ObjectListBox : public ObjectBox<T>, public ListBoxImp
{
public:
    ObjectListBox(CWnd* owner, int controlId) : ObjectBox<T>(owner), ListBoxImp(owner, controlId, 1) {}
};
