#pragma once

#include "controls/PopupMenuClient.h"
#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

class Command;
class IPlanView;
class PlanItemRep;
class PlanItemRepBehaviourVisitor;
class StructureVisitor;

// What one grid row does when its header is drawn, clicked, dragged, moved or deleted, and which
// context menu it offers. Owned by the row's representation; the defaults ignore everything, count
// the row in the row sequence and refuse header drops.
class PlanItemRepBehaviour
{
public:
    // The menu is bound to the view's popup menu registry.
    PlanItemRepBehaviour(IPlanView* view, PlanItemRep* rep);
    PlanItemRepBehaviour(const PlanItemRepBehaviour&) = delete;
    PlanItemRepBehaviour& operator=(const PlanItemRepBehaviour&) = delete;
    virtual ~PlanItemRepBehaviour();

    virtual void Accept(PlanItemRepBehaviourVisitor& visitor) = 0;
    virtual void VisitItem(StructureVisitor& visitor) = 0;
    virtual void DrawHeader(const DRAWITEMSTRUCT& item) = 0;
    virtual void OnHeaderDoubleClick() {}
    virtual void OnHeaderClick() {}
    virtual int RefusesParent(PlanItemRep*) { return 0; }
    // Commands for what the user did to the row in the grid; null records nothing. The caller owns them.
    virtual Command* CreateMoveToTopCommand() { return nullptr; }
    virtual Command* CreateMoveUnderCommand(PlanItemRep*) { return nullptr; }
    virtual Command* CreateMoveAfterCommand(PlanItemRep*) { return nullptr; }
    virtual Command* CreateRemoveCommand() { return nullptr; }
    // Nonzero keeps the row out of the numbering that maps rows to plan y and to selections.
    virtual int IsOutsideSequence() { return 0; }
    virtual int CanDropOnHeader(int, LPARAM, POINT) { return 0; }
    virtual int DropOnHeader(int, LPARAM, POINT) { return 0; }

    // Shows the row's context menu at a client point of the view.
    void ShowMenu(POINT client) { menu_.Show(client); }

    IPlanView* GetView() const { return view_; }
    PlanItemRep* GetRep() const { return rep_; }
    PopupMenuClient& GetMenu() { return menu_; }

private:
    IPlanView* view_;  // not owned
    PlanItemRep* rep_; // owns this behaviour
    PopupMenuClient menu_;
};
