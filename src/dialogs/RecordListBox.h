#pragma once

#include "controls/ObjectListBox.h"
#include "controls/ObjectListBoxColumn.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "platform/win/gdi/GdiConstants.h"

// The rows of a dialog that lists stored records and opens one: left aligned text columns and a
// context menu whose entries the list adds. Rows cannot be dragged; a double click opens the row
// through the dialog's OnOpen.
template <class Record, class Dialog> class RecordListBox : public ObjectListBox<Record>
{
public:
    static constexpr int ControlId = 1017;

    void ContextMenu(int x, int y) override { menu_.Show(POINT{x, y}); }
    void OnMenuCommand(UINT id) override { registry_.RunCommand(id); }

protected:
    explicit RecordListBox(Dialog* dialog)
        : ObjectListBox<Record>(dialog, ControlId), dialog_(dialog), registry_(this)
    {
        menu_.SetRegistry(&registry_);
    }

    int OnDoubleClickObject(Record*) override
    {
        dialog_->OnOpen();
        return 1;
    }

    void AppendTextColumn(int headerId, typename Representation<Record>::Function write)
    {
        this->AppendColumn(new ObjectListBoxColumn<Record>(headerId, Representation<Record>(write),
                                                           DT_LEFT | DT_SINGLELINE | DT_NOPREFIX));
    }
    // The entry is owned by the menu.
    void AddMenuCommand(PopupMenuCommand* command) { menu_.Add(command); }

private:
    Dialog* dialog_; // not owned
    PopupMenuRegistry registry_;
    PopupMenuClient menu_;
};
