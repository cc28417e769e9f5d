#pragma once

#include "core/SimpleString.h"
#include "graphics/Visitor.h"
#include "platform/win/Geometry.h"

class Graphic;

// Writes the tooltip text of the graphic it visits: for now the item bars of both plan sides with
// their period as times of day ("08:00 - 16:00"), and their pieces: an assigned piece names the
// other side (the employee, or the work team) above its own period, an open piece shows the period
// its requirement's pieces span. Other graphics have no tooltip yet.
class GetToolTipTextVisitor : public Visitor
{
public:
    GetToolTipTextVisitor(SimpleString& text, POINT& offset) : text_(text), offset_(offset) {}

    int VisitPlanActivityGraphic(PlanActivityGraphic* bar) override;
    int VisitPlanVagtGraphic(PlanVagtGraphic* bar) override;
    int VisitTemplateActivityGraphic(TemplateActivityGraphic* bar) override;
    int VisitTemplateVagtGraphic(TemplateVagtGraphic* bar) override;
    int VisitPlanActivityAssignmentGraphic(PlanActivityAssignmentGraphic* piece) override;
    int VisitPlanVagtAssignmentGraphic(PlanVagtAssignmentGraphic* piece) override;
    int VisitTemplateActivityAssignmentGraphic(TemplateActivityAssignmentGraphic* piece) override;
    int VisitTemplateVagtAssignmentGraphic(TemplateVagtAssignmentGraphic* piece) override;

    POINT& GetOffset() { return offset_; }

private:
    SimpleString& text_;
    POINT& offset_;
};

// Nonzero when the graphic has a tooltip, which is then in the text, to be shown at the cursor plus
// the offset (preset by the caller, replaced by some kinds).
int GetToolTipText(Graphic* graphic, SimpleString& text, POINT& offset);
