#pragma once

#include "graphics/Decorator.h"
#include "platform/mfc/CBitmap.h"

class CWnd;

// Marks the selected graphic: paints a hatched frame around it and otherwise is the graphic itself to
// visitors, hit tests, cursors and presses. Lives in its view's tree, which owns it.
class Selector : public Decorator
{
public:
    // Takes the target's place in its parent and becomes the current delete target.
    Selector(CWnd* view, Graphic* target);
    // Leaves the delete stack; a selector that still holds its graphic deletes it with itself.
    ~Selector() override;

    void Draw(CDC& dc) override;

    CWnd* GetView() const { return view_; }

private:
    CWnd* view_; // not owned
    CBitmap frame_;
};
