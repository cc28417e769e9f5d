#include "dragdrop/PlanItemRep.h"

#include "core/PlanItem.h"
#include "core/PlanSchemaRow.h"
#include "dragdrop/RowPictureVisitor.h"
#include "dragdrop/VagtTypeDrop.h"
#include "graphics/Graphic.h"
#include "platform/mfc/CDC.h"
#include "views/DCSetup.h"
#include "views/IPlanView.h"
#include "views/MappedWindowDC.h"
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

// Duty types (kind 5) are taken by employee rows; the other kinds come with their drag targets.
int PlanItemRep::CanDrop(int kind, LPARAM payload, POINT point)
{
    if (kind != dutyTypeKind || !picture_) return 0;
    VagtTypeDrop drop(reinterpret_cast<VagtType*>(payload), RowMinutesAt(point), false);
    picture_->AcceptAll(&drop);
    return drop.CanDrop();
}

Command* PlanItemRep::DoDrop(int kind, LPARAM payload, POINT point)
{
    if (kind != dutyTypeKind || !picture_) return nullptr;
    VagtTypeDrop drop(reinterpret_cast<VagtType*>(payload), RowMinutesAt(point), true);
    picture_->AcceptAll(&drop);
    return drop.TakeCommand();
}

int PlanItemRep::RowMinutesAt(POINT point)
{
    MappedWindowDC dc(view_->CreateItemDCSetup(GetRow()), view_->GetWindow());
    dc->DPtoLP(&point);
    return static_cast<int>(point.x);
}
