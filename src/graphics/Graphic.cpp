/*
 * Keeps the tree of graphics and the default behaviour of its nodes. Drawing and locating go down
 * through the children in list order, hit-testing runs the list backwards, and cursor and press
 * requests climb from a graphic towards the root. Adding and removing a child update the list and
 * the child's parent pointer together, and deletion takes a child out of the list before freeing
 * it.
 */
#include "graphics/Graphic.h"

#include <algorithm>
#include <utility>

Graphic::~Graphic()
{
    Graphic::DeleteChildren();
}

int Graphic::AcceptAll(Visitor* visitor)
{
    if (Accept(visitor)) return 1;
    // A visitor that deletes a child answers nonzero, so the list is not walked after a change.
    for (Graphic* child : GetChildren())
        if (child->AcceptAll(visitor)) return 1;
    return 0;
}

int Graphic::AcceptChildren(Visitor* visitor)
{
    for (Graphic* child : GetChildren())
        if (child->Accept(visitor)) return 1;
    return 0;
}

ColourValue Graphic::GetColour()
{
    return ColourValue{};
}

void Graphic::Draw(CDC& dc)
{
    DrawSelf(dc);
    for (Graphic* child : GetChildren())
        child->Draw(dc);
}

void Graphic::Locate(CDC& dc)
{
    LocateSelf(dc);
    for (Graphic* child : GetChildren())
        child->Locate(dc);
}

void Graphic::AddChild(Graphic* child)
{
    if (!child) return;
    // The child must already be out of any former parent's list: it is not taken out here, and two
    // lists holding it would both delete it.
    children_.push_back(child);
    child->SetParent(this);
}

void Graphic::AddChildFront(Graphic* child)
{
    if (!child) return;
    children_.insert(children_.begin(), child);
    child->SetParent(this);
}

Graphic* Graphic::RemoveFromParent(Graphic* graphic)
{
    if (!graphic || graphic == this || !graphic->GetParent()) return nullptr;
    return graphic->GetParent()->RemoveChild(graphic);
}

void Graphic::DeleteChildren()
{
    // The list is emptied before the first delete, so code reached from a child's destructor finds
    // no dangling pointers in it.
    for (Graphic* child : std::exchange(children_, {}))
        delete child;
}

const Graphic* Graphic::GetContainer() const
{
    return this;
}
Graphic* Graphic::GetContainer()
{
    return this;
}
Graphic::Children& Graphic::GetChildren()
{
    return children_;
}
const Graphic::Children& Graphic::GetChildren() const
{
    return children_;
}
Graphic* Graphic::GetParentContainer()
{
    return parent_ ? parent_->GetContainer() : nullptr;
}

Graphic* Graphic::FindAt(POINT point)
{
    const Children& children = GetChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Graphic* found = (*it)->FindAt(point)) return found;
    // The graphic's own shape is tested last, so children are found even where they reach outside
    // it.
    return ContainsPoint(point) ? this : nullptr;
}

Graphic* Graphic::FindLocatedAt(CDC&, POINT point)
{
    return FindAt(point);
}

int Graphic::GetCursorId(POINT)
{
    return 0;
}
void Graphic::DrawSelf(CDC&) {}
void Graphic::LocateSelf(CDC&) {}
Scenario* Graphic::OnButtonDown(UINT, POINT, IPlanView*, ScenarioActivated*)
{
    return nullptr;
}

Graphic* Graphic::ReplaceChild(Graphic* oldChild, Graphic* newChild)
{
    children_.erase(std::remove(children_.begin(), children_.end(), oldChild), children_.end());
    if (newChild) {
        children_.push_back(newChild);
        newChild->SetParent(this);
    }
    return this;
}

void Graphic::DeleteChild(Graphic* child)
{
    if (!child) return;
    // Removal has to come first, since a graphic's destructor does not touch its parent's list.
    delete RemoveChild(child);
}

Graphic* Graphic::RemoveChild(Graphic* child)
{
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    if (child) child->SetParent(nullptr);
    return child;
}

void Graphic::Delete()
{
    // Either branch destroys this object, so it must have been made with new, and nothing may use
    // it after the call.
    if (parent_)
        parent_->DeleteChild(this);
    else
        delete this;
}

int GraphicBubbleCursorId(Graphic* graphic, POINT point)
{
    for (Graphic* g = graphic; g; g = g->GetParent())
        if (const int id = g->GetCursorId(point)) return id;
    return 0;
}

Scenario* GraphicBubbleButtonDown(Graphic* graphic, UINT flags, POINT point, IPlanView* view,
                                  ScenarioActivated* press)
{
    for (Graphic* g = graphic; g;) {
        // The starting graphic is asked even if it is itself a decorator. From there on only
        // containers are asked, whereas the cursor search above asks each parent.
        if (Scenario* scenario = g->OnButtonDown(flags, point, view, press)) return scenario;
        Graphic* parent = g->GetParent();
        g = parent ? parent->GetContainer() : nullptr;
    }
    return nullptr;
}
