#include "app/shell/App.h"
#include "app/ProgramServices.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace
{
bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (!HasDisplay()) {
        std::fprintf(stderr, "oribast: no display to open (set DISPLAY or WAYLAND_DISPLAY)\n");
        return 1;
    }
    // The model reaches storage, the editing commands and duty generation through these.
    InstallProgramServices();
    QApplication qt(argc, argv);
    App app;
    return AfxWinMain();
}
