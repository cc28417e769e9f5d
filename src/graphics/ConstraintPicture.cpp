#include "graphics/ConstraintPicture.h"

#include "graphics/Visitor.h"
#include "platform/win/Rect.h"

ConstraintPicture::ConstraintPicture(IPlanView* view, GridDecoratorList* list)
    : GridDecorator(list), view_(view)
{
}

int ConstraintPicture::Accept(Visitor* visitor)
{
    return visitor->VisitConstraintPicture(this);
}

RECT ConstraintPicture::GetRect()
{
    RECT all{0, 0, 0, 0};
    for (Graphic* line : GetChildren()) {
        const RECT soFar = all;
        const RECT rect = line->GetRect();
        UnionRect(&all, &soFar, &rect);
    }
    return all;
}
