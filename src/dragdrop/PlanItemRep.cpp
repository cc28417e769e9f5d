#include "dragdrop/PlanItemRep.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "dragdrop/RowPictureVisitor.h"
#include "graphics/Graphic.h"
#include "views/IPlanView.h"
#include "views/PlanItemRepBehaviour.h"

#include <algorithm>

namespace
{
// The largest number of requirements of any item of the row, at least 1.
class RowLineCount : public RowPictureVisitor<RowLineCount>
{
public:
    template <class Picture> int Collect(Picture* picture)
    {
        if (!picture->GetRow()) return 1;
        for (const auto& entry : *picture->GetRow())
            count = std::max(count, static_cast<int>(entry.second->GetRequirements().Count()));
        return 1;
    }
    int count = 1;
};
} // namespace

PlanItemRep::PlanItemRep(IPlanView* view) : view_(view)
{
    if (view_) view_->AddRowRep(this);
}

PlanItemRep::~PlanItemRep() = default;

void PlanItemRep::SetBehaviour(PlanItemRepBehaviour* behaviour)
{
    behaviour_.reset(behaviour);
}

void PlanItemRep::SetPicture(Graphic* picture)
{
    if (picture_ == picture) return;
    if (picture_) picture_->Delete();
    picture_ = picture;
    if (!picture_) return;
    RowLineCount lines;
    picture_->Accept(&lines);
    collapsed_.SetLineCount(lines.count);
}

int PlanItemRep::CanDrop(int, LPARAM, POINT)
{
    return 0;
}
Command* PlanItemRep::DoDrop(int, LPARAM, POINT)
{
    return nullptr;
}
