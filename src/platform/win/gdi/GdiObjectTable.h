#pragma once

#include "platform/win/gdi/GdiObject.h"

#include <map>
#include <memory>

// Owns every drawing object the program created until DeleteObject, and the stock objects for the life
// of the process. A handle is checked here before it is used, so a deleted one is harmless.
class GdiObjectTable {
public:
    static GdiObjectTable& Instance();

    template <class T> T* Create()
    {
        auto object = std::make_unique<T>();
        T* handle = object.get();
        objects_.emplace(handle, std::move(object));
        return handle;
    }
    bool Delete(HGDIOBJ object);
    bool Valid(HGDIOBJ object) const;
    HGDIOBJ Stock(int index);
    HBRUSH SysColorBrush(int index);
    HPEN DefaultPen() { return static_cast<HPEN>(Stock(7)); }
    HBRUSH DefaultBrush() { return static_cast<HBRUSH>(Stock(0)); }
    HFONT DefaultFont() { return static_cast<HFONT>(Stock(13)); }
    HBITMAP DefaultBitmap();

private:
    GdiObjectTable() = default;
    std::map<GdiObject*, std::unique_ptr<GdiObject>> objects_;
    std::map<int, std::unique_ptr<GdiObject>> stock_;
    std::map<int, std::unique_ptr<GdiBrush>> sysBrushes_;
    std::unique_ptr<GdiBitmap> defaultBitmap_;
};
