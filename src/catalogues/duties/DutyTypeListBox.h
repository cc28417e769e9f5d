#pragma once

#include "controls/ObjectListBox.h"
#include "controls/PopupMenuClient.h"
#include "controls/PopupMenuRegistry.h"
#include "core/catalogues/VagtType.h"

class DialogDutyTypeCataloque;

// The duty type catalogue's list: title, from, to, break and net working time of every duty type,
// under the window's header statics. Duty types reach the plan by stamping, so no drag starts here.
// The context menu edits or deletes the clicked row.
class DutyTypeListBox : public ObjectListBox<VagtType>, public PopupMenuClient
{
public:
    static constexpr int ControlId = 1005;
    // The statics whose extents the five columns take, in column order.
    static constexpr int TitleHeaderId = 1692;
    static constexpr int FromHeaderId = 1656;
    static constexpr int ToHeaderId = 1657;
    static constexpr int BreakHeaderId = 1658;
    static constexpr int NettoHeaderId = 1707;

    explicit DutyTypeListBox(DialogDutyTypeCataloque* window);

    // The window adds the columns after building the list.
    void AddColumns();
    // Every duty type of the catalogue, in catalogue order.
    void FillFromCatalogue();
    // 1 when a row holds exactly this object.
    int ContainsType(const VagtType* dutyType);

    void ContextMenu(int x, int y) override;
    void OnMenuCommand(UINT id) override;

    // The cell texts, as the columns write them.
    static void WriteTitle(VagtType* dutyType, char* buffer, int size);
    static void WriteFrom(VagtType* dutyType, char* buffer, int size);
    static void WriteTo(VagtType* dutyType, char* buffer, int size);
    static void WriteBreak(VagtType* dutyType, char* buffer, int size);
    static void WriteNetto(VagtType* dutyType, char* buffer, int size);

protected:
    int OnDoubleClickObject(VagtType* dutyType) override;

private:
    DialogDutyTypeCataloque* window_; // not owned
    PopupMenuRegistry registry_;
};
