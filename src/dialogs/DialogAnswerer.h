#pragma once

#include <functional>
#include <utility>

// The answer of a modal dialog that has no window of its own yet: a test, or a later window,
// installs the function that fills in the values and says OK (1) or Cancel (0). Without one the
// dialog answers Cancel and changes nothing.
// Tag keeps two dialogs with the same values apart.
template <class Tag, class... Args> class DialogAnswerer
{
public:
    using Function = std::function<int(Args...)>;

    // Installs the function; answers the one it replaces.
    static Function Set(Function function)
    {
        std::swap(function, Slot());
        return function;
    }
    static int Run(Args... args) { return Slot() ? Slot()(args...) : 0; }
    static bool IsSet() { return static_cast<bool>(Slot()); }

private:
    static Function& Slot()
    {
        static Function function;
        return function;
    }
};
