#pragma once

#include "graphics/pictures/DutyRowPicture.h"

class TemplateVagtGraphic;

// The picture of an employee row of a duty template: built with one bar per duty of the row. With the duty
// pen on, the row period shows the pen.
class TemplateVagtPicture : public DutyRowPicture<TimeSpan, TemplateVagtGraphic>
{
public:
    TemplateVagtPicture(RowT* row, ItemIndex* index, CollapsedHandler* collapsed = nullptr);
    int Accept(Visitor* visitor) override { return visitor->VisitTemplateVagtPicture(this); }
};
