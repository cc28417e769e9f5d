#pragma once

#include "controls/ColHeaderRep.h"

// The column header of the template windows, whose time axis counts days from the template's first
// Monday: template weeks and English weekday names instead of calendar dates.
class TemplateHeaderRep : public ColHeaderRep
{
public:
    TemplateHeaderRep(ptrlist<ColHeaderRep>& owner, PopupMenuRegistry* registry, int day);

    void Draw(const DRAWITEMSTRUCT& item) override;
    void Print(const DRAWITEMSTRUCT& item) override { Draw(item); }
    int GetDay() const { return day_; }

private:
    int day_;
};
