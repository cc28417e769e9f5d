#include "views/rows/ActivityRowIndex.h"

#include "graphics/Graphic.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/projects/PlanProjectGraphic.h"
#include "views/finders/DoContainProjectActivity.h"

namespace
{
// Each plain bar's activity with the position of the row it stands in; the first row wins.
class CollectActivityRows : public Visitor
{
public:
    explicit CollectActivityRows(std::unordered_map<ProjectActivity<Time>*, std::size_t>& rows) : rows_(rows)
    {
    }

    void StartRow(std::size_t position)
    {
        position_ = position;
        inRow_ = false;
    }

    int VisitPlanActivityPicture(PlanActivityPicture*) override
    {
        inRow_ = true;
        return 0;
    }
    int VisitPlanProjectGraphic(PlanProjectGraphic* bar) override
    {
        if (inRow_ && bar->GetActivity()) rows_.try_emplace(bar->GetActivity(), position_);
        return 0;
    }

private:
    std::unordered_map<ProjectActivity<Time>*, std::size_t>& rows_;
    std::size_t position_ = 0;
    // As for the full walk, a bar counts only under an activity row.
    bool inRow_ = false;
};
// A row entry and its bars, not what the bars hold: the plain bars stand right in their row.
int VisitRowAndBars(Graphic* entry, Visitor& visitor)
{
    if (entry->Accept(&visitor)) return 1;
    return entry->AcceptChildren(&visitor);
}
} // namespace

int ActivityRowIndex::Find(Graphic* picture, ProjectActivity<Time>* activity)
{
    if (!picture || !activity) return -1;
    if (auto kept = rows_.find(activity); kept != rows_.end()) {
        const int key = Check(picture, kept->second, activity);
        if (key != -1) return key;
    }
    Rebuild(picture);
    auto found = rows_.find(activity);
    return found == rows_.end() ? -1 : Check(picture, found->second, activity);
}

void ActivityRowIndex::Rebuild(Graphic* picture)
{
    rows_.clear();
    CollectActivityRows collect(rows_);
    const Graphic::Children& children = picture->GetChildren();
    for (std::size_t position = 0; position < children.size(); ++position) {
        collect.StartRow(position);
        VisitRowAndBars(children[position], collect);
    }
}

int ActivityRowIndex::Check(Graphic* picture, std::size_t position, ProjectActivity<Time>* activity)
{
    const Graphic::Children& children = picture->GetChildren();
    if (position >= children.size()) return -1;
    int key = -1;
    DoContainProjectActivity find(activity, key);
    VisitRowAndBars(children[position], find);
    return key;
}
