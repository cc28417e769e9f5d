/*
 * Searches a view's picture for the row that shows a given task or employee and returns that row's
 * key. Both public overloads go through Find, which sends a RowFinder into each child in turn; the
 * finder keeps the key and ends the search at the first match.
 */
#include "graphics/pictures/FindPictureRow.h"

#include "core/plan/PlanSchemaRow.h"
#include "graphics/Visitor.h"
#include "graphics/pictures/PlanActivityPicture.h"
#include "graphics/pictures/PlanVagtPicture.h"
#include "graphics/pictures/PlanViewPicture.h"
#include "graphics/pictures/TemplateActivityPicture.h"
#include "graphics/pictures/TemplateVagtPicture.h"

#include <type_traits>

namespace
{
// Stops at the first row picture of the plan that shows the object.
template <class Object> class RowFinder : public Visitor
{
public:
    RowFinder(PlanInstance* plan, Object* object) : plan_(plan), object_(object) {}

    int VisitPlanActivityPicture(PlanActivityPicture* p) override { return Check(p); }
    int VisitTemplateActivityPicture(TemplateActivityPicture* p) override { return Check(p); }
    int VisitPlanVagtPicture(PlanVagtPicture* p) override { return Check(p); }
    int VisitTemplateVagtPicture(TemplateVagtPicture* p) override { return Check(p); }

    int GetKey() const { return key_; }

private:
    // Shared by the four visit methods. A nonzero answer ends the walk, and 0 lets it go on to the
    // next picture.
    template <class Picture> int Check(Picture* picture)
    {
        const auto* row = picture->GetRow();
        using Shown = std::remove_pointer_t<decltype(row->GetItem())>;
        // Decided at compile time from the type the row's GetItem returns: in a search for a Task,
        // the comparison is left out for pictures whose rows show a Resource, and the other way
        // round.
        if constexpr (std::is_same_v<Shown, Object>) {
            // The plan must match as well as the object, since the same object may stand in a row
            // of another plan.
            if (row && row->GetPlanInstance() == plan_ && row->GetItem() == object_) {
                key_ = picture->GetItemKey();
                return 1;
            }
        }
        return 0;
    }

    PlanInstance* plan_;
    Object* object_;
    int key_ = -1;
};

template <class Object> int Find(PlanViewPicture& picture, PlanInstance* plan, Object* object)
{
    // Without this, a null object would match a row whose item is null.
    if (!object) return -1;
    RowFinder<Object> finder(plan, object);
    for (Graphic* child : picture.GetChildren())
        if (child->AcceptAll(&finder)) break;
    return finder.GetKey();
}
} // namespace

int FindPictureRow(PlanViewPicture& picture, PlanInstance* plan, Task* task)
{
    return Find(picture, plan, task);
}

int FindPictureRow(PlanViewPicture& picture, PlanInstance* plan, Resource* resource)
{
    return Find(picture, plan, resource);
}
