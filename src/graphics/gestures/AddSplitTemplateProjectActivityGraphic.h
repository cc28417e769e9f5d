#pragma once

#include "core/framework/ModelForward.h"
#include "graphics/Visitor.h"

class Graphic;

// Gives the bar of a template activity, plain or Abe, the graphic through which the split point is
// picked.
class AddSplitTemplateProjectActivityGraphic : public Visitor
{
public:
    AddSplitTemplateProjectActivityGraphic(Graphic* rowPicture, ProjectActivity<TimeSpan>* activity)
        : rowPicture_(rowPicture), activity_(activity)
    {
    }

    int VisitTemplateProjectGraphic(TemplateProjectGraphic* bar) override;
    int VisitTemplateProjectAbeGraphic(TemplateProjectAbeGraphic* bar) override;

    // The row picture the walk runs over.
    Graphic* GetRowPicture() const { return rowPicture_; }

private:
    Graphic* rowPicture_;                 // not owned
    ProjectActivity<TimeSpan>* activity_; // not owned
};
