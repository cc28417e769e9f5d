#pragma once

#include "core/framework/ColourValue.h"
#include "platform/win/base/Geometry.h"
#include "platform/win/base/WinTypes.h"

#include <vector>

class CDC;
class IPlanView;
class Scenario;
class ScenarioActivated;
class Visitor;

// Everything a plan view draws, hit-tests or walks. A graphic owns its children; the list order is
// the drawing order, so the last child paints on top and is hit first.
class Graphic
{
public:
    using Children = std::vector<Graphic*>;

    Graphic() = default;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    // Deletes the children; does not leave the parent.
    virtual ~Graphic();

    virtual int Accept(Visitor* visitor) = 0;
    // Pre-order walk, children in list order, ending at the first nonzero answer (then 1).
    virtual int AcceptAll(Visitor* visitor);
    // The children's own visits in list order, not their children's, ending at the first nonzero
    // answer (then 1): a row's bars, which hold no bars, without the thousands of pieces inside them.
    int AcceptChildren(Visitor* visitor);
    // Points and rectangles in the row's logical units.
    virtual bool ContainsPoint(POINT point) = 0;
    virtual bool IntersectsRect(const RECT& rect) = 0;
    virtual RECT GetRect() = 0;
    // Everything the graphic draws, its children's marks beyond its rectangle included; its
    // rectangle unless it draws beyond it.
    virtual RECT GetReach() { return GetRect(); }
    virtual ColourValue GetColour();
    // DrawSelf, then every child in list order.
    virtual void Draw(CDC& dc);
    // What Draw records of where the graphic and its children lie on the context (the device
    // rectangles and shapes its hit zones come from), recorded again without drawing: LocateSelf,
    // then every child in list order. A press, a cursor or a tooltip then answers from where the
    // graphic is shown now, whatever part of the pane the last paint covered.
    virtual void Locate(CDC& dc);
    virtual void AddChild(Graphic* child);
    virtual void AddChildFront(Graphic* child);
    // The given graphic's parent takes it out of its list and hands it back; null for null.
    virtual Graphic* RemoveFromParent(Graphic* graphic);
    virtual void DeleteChildren();
    // The graphic that stands for this one when a request travels up; decorators are skipped.
    virtual const Graphic* GetContainer() const;
    virtual Graphic* GetContainer();
    virtual Children& GetChildren();
    virtual const Children& GetChildren() const;
    // The container of the parent; the graphic must be in a tree.
    virtual Graphic* GetParentContainer();
    // Children from last to first, then the graphic itself when it contains the point; else null.
    virtual Graphic* FindAt(POINT point);
    // FindAt among what Locate through the context has just laid out.
    virtual Graphic* FindLocatedAt(CDC& dc, POINT point);
    // The grid row index of the row the graphic belongs to; 0 outside every row.
    virtual int GetItemKey() = 0;
    virtual int GetCursorId(POINT point);
    virtual void DrawSelf(CDC& dc);
    // The part of DrawSelf that records the graphic's place; nothing here.
    virtual void LocateSelf(CDC& dc);
    // The gesture a left press starts here; the press object goes to the scenario made, if any.
    virtual Scenario* OnButtonDown(UINT flags, POINT point, IPlanView* view, ScenarioActivated* press);
    // The old child leaves the list (not deleted, parent kept); the new one is appended.
    virtual Graphic* ReplaceChild(Graphic* oldChild, Graphic* newChild);
    virtual void DeleteChild(Graphic* child);
    virtual Graphic* RemoveChild(Graphic* child);

    // Takes the graphic out of its tree and frees it; a root deletes itself.
    void Delete();

    Graphic* GetParent() const { return parent_; }
    void SetParent(Graphic* parent) { parent_ = parent; }

private:
    Graphic* parent_ = nullptr;
    Children children_;
};

// The cursor of the graphic at the point, asked up the parent chain until one answers nonzero.
int GraphicBubbleCursorId(Graphic* graphic, POINT point);
// The scenario of a press, asked of the graphic and then of the containers above it.
Scenario* GraphicBubbleButtonDown(Graphic* graphic, UINT flags, POINT point, IPlanView* view,
                                  ScenarioActivated* press);
