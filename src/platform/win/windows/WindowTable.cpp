/*
 * Keeps the process's windows in one map by handle and its window classes in another by
 * lower-cased name, both in a single shared table. Add takes ownership of a record and gives it
 * its handle; Tag writes that handle on a widget, and FromWidget reads it back and resolves it
 * through Find. Remove passes ownership back to the caller.
 */
#include "platform/win/windows/WindowTable.h"

#include "platform/win/gdi/DeviceContextTable.h"

#include <QVariant>

#include <algorithm>
#include <cctype>

namespace {
const char* const handleProperty = "oribastWindowHandle";
}

WindowTable& WindowTable::Instance()
{
    static WindowTable table;
    return table;
}

// The table keeps ownership. The pointer stays good while other windows are added, as the map
// holds the record by pointer, but not past the end of the record that Remove gives out.
WindowRecord* WindowTable::Find(HWND window) const
{
    auto it = windows_.find(reinterpret_cast<std::uintptr_t>(window));
    return it == windows_.end() ? nullptr : it->second.get();
}

WindowRecord* WindowTable::FromWidget(const QWidget* widget) const
{
    if (!widget) return nullptr;
    const QVariant value = widget->property(handleProperty);
    if (!value.isValid()) return nullptr;
    WindowRecord* record = Find(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value.toULongLong())));
    // The record must point back at the widget. A widget still tagged with a removed handle, or
    // with a window now shown by another widget, gives null.
    return record && record->widget == widget ? record : nullptr;
}

HWND WindowTable::Add(std::unique_ptr<WindowRecord> record)
{
    // The first window gets 0x10010, the next 0x10020. The same number starts the sibling order,
    // so a new window comes after its older siblings.
    nextHandle_ += 0x10;
    HWND handle = reinterpret_cast<HWND>(nextHandle_);
    record->handle = handle;
    record->zOrder = NextZOrder();
    record->siblingOrder = static_cast<long>(nextHandle_);
    windows_.emplace(nextHandle_, std::move(record));
    return handle;
}

std::unique_ptr<WindowRecord> WindowTable::Remove(HWND window)
{
    auto it = windows_.find(reinterpret_cast<std::uintptr_t>(window));
    if (it == windows_.end()) return nullptr;
    // Moving the pointer leaves the record at its address, so the backing image can still be named
    // to EndPainting after the entry is erased.
    std::unique_ptr<WindowRecord> record = std::move(it->second);
    windows_.erase(it);
    DeviceContextTable::Instance().EndPainting(&record->backing);
    return record;
}

std::vector<HWND> WindowTable::Children(HWND parent) const
{
    std::vector<HWND> children;
    for (const auto& [key, record] : windows_)
        if (record->parent == parent) children.push_back(record->handle);
    // The map yields handle order; windows with equal sibling order keep it.
    std::stable_sort(children.begin(), children.end(), [this](HWND a, HWND b) {
        return Find(a)->siblingOrder < Find(b)->siblingOrder;
    });
    return children;
}

std::vector<HWND> WindowTable::All() const
{
    std::vector<HWND> all;
    for (const auto& [key, record] : windows_) all.push_back(record->handle);
    return all;
}

std::string WindowTable::Key(const std::string& name)
{
    std::string key = name;
    // The character goes in as unsigned because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

ATOM WindowTable::AddClass(const std::string& name, const WNDCLASS& info, ControlWidgetFactory factory)
{
    const std::string key = Key(name);
    // Returns 0 for an empty name or one already taken in another case: after Edit, EDIT is
    // refused.
    if (key.empty() || classes_.count(key)) return 0;
    auto record = std::make_shared<WindowClassRecord>();
    record->name = name;
    record->info = info;
    // The copy would otherwise hold on to the caller's string pointers; the name is kept in the
    // record's own string.
    record->info.lpszClassName = nullptr;
    record->info.lpszMenuName = nullptr;
    record->factory = factory;
    record->atom = nextAtom_++;
    classes_.emplace(key, record);
    return record->atom;
}

// Windows share ownership of their class record, so those already created keep it after the name
// is gone.
bool WindowTable::RemoveClass(const std::string& name)
{
    return classes_.erase(Key(name)) > 0;
}

std::shared_ptr<const WindowClassRecord> WindowTable::FindClass(const std::string& name) const
{
    auto it = classes_.find(Key(name));
    return it == classes_.end() ? nullptr : it->second;
}

void WindowTable::Tag(QWidget* widget, HWND window)
{
    widget->setProperty(handleProperty, QVariant::fromValue<qulonglong>(reinterpret_cast<std::uintptr_t>(window)));
}
