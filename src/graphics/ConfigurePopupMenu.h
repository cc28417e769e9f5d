#pragma once

#include "graphics/Visitor.h"

class PopupMenuClient;

// Fills a context menu with the entries of the visited graphic's kind; a kind it does not visit
// has no menu (answer 0).
class ConfigurePopupMenu : public Visitor
{
public:
    explicit ConfigurePopupMenu(PopupMenuClient* client) : client_(client) {}

    int VisitPlanNotDisposibleGraphic(PlanNotDisposibleGraphic* graphic) override;
    // An empty menu: the click does nothing else.
    int VisitAssignOvertimeGraphic(AssignOvertimeGraphic*) override { return 1; }

private:
    PopupMenuClient* client_; // not owned
};
