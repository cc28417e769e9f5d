#pragma once

#include "controls/PopupMenuClient.h"
#include "core/framework/PtrList.h"
#include "platform/win/base/WinTypes.h"

// The column data of a plan grid column: draws the column's header cell on the screen and on paper,
// and holds the commands of the column's context menu.
// Made by the column builders; the view's list of column representations owns it.
class ColHeaderRep
{
public:
    // Appends the new representation to the owner list.
    ColHeaderRep(ptrlist<ColHeaderRep>& owner, PopupMenuRegistry* registry);
    ColHeaderRep(const ColHeaderRep&) = delete;
    ColHeaderRep& operator=(const ColHeaderRep&) = delete;
    virtual ~ColHeaderRep() = default;

    virtual void Draw(const DRAWITEMSTRUCT& item) = 0;
    virtual void Print(const DRAWITEMSTRUCT& item) = 0;

    // The registry of the owning view that the column's context menu runs through.
    PopupMenuRegistry* GetPopupMenuRegistry() const { return menu_.GetRegistry(); }
    // The column's context menu entries; the representation owns them.
    PopupMenuClient& GetMenu() { return menu_; }
    // Shows the context menu at a point of the view's client area.
    void ShowMenu(POINT client) { menu_.Show(client); }

private:
    PopupMenuClient menu_;
};
