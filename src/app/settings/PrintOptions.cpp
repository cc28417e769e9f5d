/*
 * Loads the printout settings on the first GetPrintOptions call and writes each later change
 * through to the profile. Reads and setters share the same key texts and the same sheet limit, so
 * a key renamed in one place must be renamed in the other. The switches and the print kind pass
 * without any limit.
 */
#include "app/settings/PrintOptions.h"

#include "app/settings/LoadedRecord.h"
#include "app/settings/ProfileSection.h"

#include <algorithm>

namespace
{
constexpr ProfileSection section("PrintOptions");

// Sheets across and down a printout, as the print options allow.
int SoundSheets(int sheets)
{
    // Both directions are at least 1, so a layout always has a sheet; the largest is 50 by 50, or
    // 2500 sheets.
    return std::clamp(sheets, 1, 50);
}
} // namespace

void ReadPrintOptions(PrintOptions& o)
{
    o.print_ = section.ReadInt("print", 0);
    // A stored 0 is read as 1 and written back as 1.
    o.projectRows_ = section.ReadInt("projectRows", 1, SoundSheets);
    o.projectCols_ = section.ReadInt("projectCols", 1, SoundSheets);
    o.projectToolTips_ = section.ReadInt("projectToolTips", 0);
    o.pgLandscape_ = section.ReadInt("pgLandscape", 0);
    o.resourceRows_ = section.ReadInt("resourceRows", 1, SoundSheets);
    o.resourceCols_ = section.ReadInt("resourceCols", 1, SoundSheets);
    o.resourceToolTips_ = section.ReadInt("resourceToolTips", 0);
    o.rgLandscape_ = section.ReadInt("rgLandscape", 0);
    o.pnLandscape_ = section.ReadInt("pnLandscape", 0);
    o.rnLandscape_ = section.ReadInt("rnLandscape", 0);
}

PrintOptions& GetPrintOptions()
{
    // ReadPrintOptions runs only while the static record is being initialised, so later edits to
    // the file are not seen by this record.
    return LoadedRecord(ReadPrintOptions);
}

void PrintOptions::SetPrintKind(int v)
{
    section.StoreInt("print", print_, v);
}

void PrintOptions::SetProjectRows(int v)
{
    // Bounded before it is stored, so file and memory both get 50 for a request of 80.
    section.StoreInt("projectRows", projectRows_, SoundSheets(v));
}

void PrintOptions::SetProjectCols(int v)
{
    section.StoreInt("projectCols", projectCols_, SoundSheets(v));
}

void PrintOptions::SetProjectToolTips(int v)
{
    section.StoreInt("projectToolTips", projectToolTips_, v);
}

void PrintOptions::SetPgLandscape(int v)
{
    section.StoreInt("pgLandscape", pgLandscape_, v);
}

void PrintOptions::SetResourceRows(int v)
{
    section.StoreInt("resourceRows", resourceRows_, SoundSheets(v));
}

void PrintOptions::SetResourceCols(int v)
{
    section.StoreInt("resourceCols", resourceCols_, SoundSheets(v));
}

void PrintOptions::SetResourceToolTips(int v)
{
    section.StoreInt("resourceToolTips", resourceToolTips_, v);
}

void PrintOptions::SetRgLandscape(int v)
{
    section.StoreInt("rgLandscape", rgLandscape_, v);
}

void PrintOptions::SetPnLandscape(int v)
{
    section.StoreInt("pnLandscape", pnLandscape_, v);
}

void PrintOptions::SetRnLandscape(int v)
{
    section.StoreInt("rnLandscape", rnLandscape_, v);
}
