#pragma once

#include "graphics/Visitor.h"

class Graphic;
class ToolTipFactory;

// Chooses how a graphic's tooltip is shown: a bar label's tip is drawn as text, every other graphic
// uses the default tooltip window.
class ToolTipFactoryVisitor : public Visitor
{
public:
    ToolTipFactoryVisitor() = default;
    ToolTipFactoryVisitor(const ToolTipFactoryVisitor&) = delete;
    ToolTipFactoryVisitor& operator=(const ToolTipFactoryVisitor&) = delete;
    ~ToolTipFactoryVisitor() override;

    int VisitProjectTextGraphic(ProjectTextGraphic* label) override;

    // The caller owns it; null for the default window.
    ToolTipFactory* TakeFactory();

private:
    ToolTipFactory* factory_ = nullptr;
};

// The caller owns the factory; null means the default tooltip window.
ToolTipFactory* GetToolTipFactory(Graphic* graphic);
