#pragma once

#include "core/PtrList.h"
#include "platform/win/WinTypes.h"

class PopupMenuRegistry;

// The column data of a plan grid column: draws the column's header cell on the screen and on paper.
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
    PopupMenuRegistry* GetPopupMenuRegistry() const { return registry_; }

private:
    PopupMenuRegistry* registry_;
};
