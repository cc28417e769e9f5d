/*
 * The visit only notes the picture; taking it out waits for the destructor, so the walk itself
 * changes nothing.
 */
#include "graphics/constraints/DoRemoveConstraintPicture.h"

#include "graphics/constraints/ConstraintPicture.h"

DoRemoveConstraintPicture::~DoRemoveConstraintPicture()
{
    if (found_) delete root_->RemoveFromParent(found_);
}

int DoRemoveConstraintPicture::VisitConstraintPicture(ConstraintPicture* picture)
{
    found_ = picture;
    return 1;
}
