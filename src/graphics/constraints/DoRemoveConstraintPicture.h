#pragma once

#include "graphics/Visitor.h"

class Graphic;

// Finds the constraint picture under the root picture; when the visitor goes, the picture is taken
// out and deleted with its lines. A root without one is left as it is.
class DoRemoveConstraintPicture : public Visitor
{
public:
    explicit DoRemoveConstraintPicture(Graphic* root) : root_(root) {}
    ~DoRemoveConstraintPicture() override;
    DoRemoveConstraintPicture(const DoRemoveConstraintPicture&) = delete;
    DoRemoveConstraintPicture& operator=(const DoRemoveConstraintPicture&) = delete;

    int VisitConstraintPicture(ConstraintPicture* picture) override;

private:
    Graphic* root_;                      // not owned
    ConstraintPicture* found_ = nullptr; // deleted here
};
