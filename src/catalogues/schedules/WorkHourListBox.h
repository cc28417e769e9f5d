#pragma once

#include "catalogues/schedules/WorkHourHandle.h"
#include "catalogues/schedules/WorkHourOffDutyCallBack.h"
#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"

// The seven weekdays of the profile being edited: times, an Off check column and the day's net
// hours, with a menu that copies one weekday onto another. The owner owns the rows.
class WorkHourListBox : public ObjectListBox<WorkHourHandle>
{
public:
    static constexpr int ControlId = 1686;

    class Context
    {
    public:
        virtual ~Context() = default;
        // A row's values changed from the list (by Paste).
        virtual void DayChanged() = 0;
    };

    WorkHourListBox(CWnd* owner, Context* context, WorkHourOffDutyCallBack::Catalogue* offListener);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;
    PopupMenuRegistry& GetRegistry() { return registry_; }

    // The selected row becomes the copy buffer.
    void Copy();
    // The selected row takes the copied row's values as they are now.
    void Paste();
    WorkHourHandle* GetCopyBuffer() const { return copyBuffer_; }
    // Removes every row and forgets the copied row.
    void Empty();

private:
    Context* context_; // the owner
    PopupMenuRegistry registry_;
    PopupMenuClient menu_;
    WorkHourHandle* copyBuffer_ = nullptr;
};
