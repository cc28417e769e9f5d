#pragma once

#include "platform/win/windows/WindowClassRecord.h"
#include "platform/win/windows/WindowRecord.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The windows and window classes of the process, by handle and by name (without regard to case).
class WindowTable {
public:
    static WindowTable& Instance();

    WindowRecord* Find(HWND window) const;
    WindowRecord* FromWidget(const QWidget* widget) const;
    // Marks the widget as the one that shows the window.
    static void Tag(QWidget* widget, HWND window);
    HWND Add(std::unique_ptr<WindowRecord> record);
    std::unique_ptr<WindowRecord> Remove(HWND window);
    // In creation order.
    std::vector<HWND> Children(HWND parent) const;
    std::vector<HWND> All() const;
    long NextZOrder() { return ++zCounter_; }

    ATOM AddClass(const std::string& name, const WNDCLASS& info, ControlWidgetFactory factory);
    bool RemoveClass(const std::string& name);
    std::shared_ptr<const WindowClassRecord> FindClass(const std::string& name) const;

private:
    WindowTable() = default;
    static std::string Key(const std::string& name);

    std::map<std::uintptr_t, std::unique_ptr<WindowRecord>> windows_;
    std::map<std::string, std::shared_ptr<WindowClassRecord>> classes_;
    std::uintptr_t nextHandle_ = 0x10000;
    ATOM nextAtom_ = 0xC000;
    long zCounter_ = 0;
};
