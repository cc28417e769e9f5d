/*
 * Puts a decorator between a graphic and its parent and passes calls through to the graphic. Calls
 * that go down are forwarded to inner_; calls about the place in the tree, such as deletion or the
 * container, go up to the parent. With no inner graphic the queries give neutral answers: zero,
 * false, null or an empty rectangle.
 */
#include "graphics/Decorator.h"

Decorator::Decorator(Graphic* inner) : inner_(inner)
{
    if (!inner_) return;
    // The parent has to be asked before SetParent below overwrites the inner graphic's link to it.
    if (Graphic* parent = inner_->GetParent()) parent->ReplaceChild(inner_, this);
    inner_->SetParent(this);
}

Decorator::~Decorator()
{
    // After Unwrap this is null, so the graphic that was released survives the decorator.
    delete inner_;
}

int Decorator::Accept(Visitor* visitor)
{
    return inner_ ? inner_->Accept(visitor) : 0;
}
int Decorator::AcceptAll(Visitor* visitor)
{
    return inner_ ? inner_->AcceptAll(visitor) : 0;
}
bool Decorator::ContainsPoint(POINT point)
{
    return inner_ && inner_->ContainsPoint(point);
}
bool Decorator::IntersectsRect(const RECT& rect)
{
    return inner_ && inner_->IntersectsRect(rect);
}
RECT Decorator::GetRect()
{
    return inner_ ? inner_->GetRect() : RECT{};
}

RECT Decorator::GetReach()
{
    return inner_ ? inner_->GetReach() : RECT{};
}
ColourValue Decorator::GetColour()
{
    return inner_ ? inner_->GetColour() : Graphic::GetColour();
}

void Decorator::Draw(CDC& dc)
{
    if (inner_) inner_->Draw(dc);
}

void Decorator::Locate(CDC& dc)
{
    if (inner_) inner_->Locate(dc);
}

void Decorator::AddChild(Graphic* child)
{
    if (inner_) inner_->AddChild(child);
}

void Decorator::AddChildFront(Graphic* child)
{
    if (inner_) inner_->AddChildFront(child);
}

Graphic* Decorator::RemoveFromParent(Graphic* graphic)
{
    return inner_ ? inner_->RemoveFromParent(graphic) : nullptr;
}

void Decorator::DeleteChildren()
{
    if (inner_) inner_->DeleteChildren();
}

const Graphic* Decorator::GetContainer() const
{
    // The cast picks the const overload. The search climbs past the decorator, which names itself
    // only when it has no parent.
    return GetParent() ? static_cast<const Graphic*>(GetParent())->GetContainer() : this;
}

Graphic* Decorator::GetContainer()
{
    return GetParent() ? GetParent()->GetContainer() : this;
}
Graphic::Children& Decorator::GetChildren()
{
    return inner_ ? inner_->GetChildren() : Graphic::GetChildren();
}

const Graphic::Children& Decorator::GetChildren() const
{
    return inner_ ? static_cast<const Graphic*>(inner_)->GetChildren() : Graphic::GetChildren();
}

Graphic* Decorator::FindAt(POINT point)
{
    return inner_ ? inner_->FindAt(point) : nullptr;
}
int Decorator::GetItemKey()
{
    return inner_ ? inner_->GetItemKey() : 0;
}
int Decorator::GetCursorId(POINT point)
{
    return inner_ ? inner_->GetCursorId(point) : 0;
}

// Runs when the inner graphic is wrapped again: if A holds a bar and B is built on that bar, A
// takes B as its inner graphic, giving A, B, bar. The old inner graphic is not deleted, since the
// new one normally holds it.
Graphic* Decorator::ReplaceChild(Graphic*, Graphic* newChild)
{
    inner_ = newChild;
    if (newChild) newChild->SetParent(this);
    return this;
}

void Decorator::DeleteChild(Graphic*)
{
    // Each nested decorator passes itself up, so the outermost one is deleted and takes those
    // inside with it. Nothing may touch this object afterwards.
    if (Graphic* parent = GetParent())
        parent->DeleteChild(this);
    else
        delete this;
}

Graphic* Decorator::RemoveChild(Graphic*)
{
    if (Graphic* parent = GetParent()) parent->RemoveChild(this);
    return this;
}

// Must come before deleting a decorator whose graphic is to stay, as DoRemoveMarkDecorator does.
void Decorator::Unwrap()
{
    if (Graphic* parent = GetParent()) {
        parent->ReplaceChild(this, inner_);
        SetParent(nullptr);
    } else if (inner_) {
        inner_->SetParent(nullptr);
    }
    // Cleared last, because the steps above still need the pointer; from here on the destructor
    // has nothing to delete.
    inner_ = nullptr;
}
