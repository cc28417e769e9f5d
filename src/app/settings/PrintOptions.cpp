#include "app/settings/PrintOptions.h"

#include "app/settings/RegistryValue.h"

namespace
{
constexpr const char* Section = "PrintOptions";
} // namespace

void ReadPrintOptions(PrintOptions& o)
{
    o.print_ = ReadSetting<int>(Section, "print", 0);
    o.projectRows_ = ReadSetting<int>(Section, "projectRows", 1);
    o.projectCols_ = ReadSetting<int>(Section, "projectCols", 1);
    o.projectToolTips_ = ReadSetting<int>(Section, "projectToolTips", 0);
    o.pgLandscape_ = ReadSetting<int>(Section, "pgLandscape", 0);
    o.resourceRows_ = ReadSetting<int>(Section, "resourceRows", 1);
    o.resourceCols_ = ReadSetting<int>(Section, "resourceCols", 1);
    o.resourceToolTips_ = ReadSetting<int>(Section, "resourceToolTips", 0);
    o.rgLandscape_ = ReadSetting<int>(Section, "rgLandscape", 0);
    o.pnLandscape_ = ReadSetting<int>(Section, "pnLandscape", 0);
    o.rnLandscape_ = ReadSetting<int>(Section, "rnLandscape", 0);
}

PrintOptions& GetPrintOptions()
{
    static PrintOptions& options = []() -> PrintOptions& {
        static PrintOptions record;
        ReadPrintOptions(record);
        return record;
    }();
    return options;
}

void PrintOptions::SetPrintKind(int v)
{
    WriteSetting<int>(Section, "print", v);
    print_ = v;
}

void PrintOptions::SetProjectRows(int v)
{
    WriteSetting<int>(Section, "projectRows", v);
    projectRows_ = v;
}

void PrintOptions::SetProjectCols(int v)
{
    WriteSetting<int>(Section, "projectCols", v);
    projectCols_ = v;
}

void PrintOptions::SetProjectToolTips(int v)
{
    WriteSetting<int>(Section, "projectToolTips", v);
    projectToolTips_ = v;
}

void PrintOptions::SetPgLandscape(int v)
{
    WriteSetting<int>(Section, "pgLandscape", v);
    pgLandscape_ = v;
}

void PrintOptions::SetResourceRows(int v)
{
    WriteSetting<int>(Section, "resourceRows", v);
    resourceRows_ = v;
}

void PrintOptions::SetResourceCols(int v)
{
    WriteSetting<int>(Section, "resourceCols", v);
    resourceCols_ = v;
}

void PrintOptions::SetResourceToolTips(int v)
{
    WriteSetting<int>(Section, "resourceToolTips", v);
    resourceToolTips_ = v;
}

void PrintOptions::SetRgLandscape(int v)
{
    WriteSetting<int>(Section, "rgLandscape", v);
    rgLandscape_ = v;
}

void PrintOptions::SetPnLandscape(int v)
{
    WriteSetting<int>(Section, "pnLandscape", v);
    pnLandscape_ = v;
}

void PrintOptions::SetRnLandscape(int v)
{
    WriteSetting<int>(Section, "rnLandscape", v);
    rnLandscape_ = v;
}
