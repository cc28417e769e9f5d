/*
 * Writes the example database at start-up if its embedded file is missing. It finds the file's
 * path, runs the writer with a progress window and reports a failure in a message box.
 */
#include "app/shell/ExampleStart.h"

#include "app/shell/ExampleProgressDialog.h"
#include "example/ExampleDatabase.h"
#include "platform/broker/Connection.h"
#include "platform/win/base/WaitCursor.h"
#include "platform/win/dialogs/MessageBox.h"
#include "platform/win/messages/WinMessages.h"

#include <filesystem>
#include <string>

namespace
{
// Every new example is the same firm; only its dates follow the day it is written.
constexpr std::uint64_t ExampleSeed = 1;
} // namespace

bool WriteMissingExampleDatabase(const char* dataSourceName, HWND owner)
{
    const std::string file = EmbeddedDataSourceFile(dataSourceName);
    std::error_code ec;
    // An empty path means there is no embedded file to write; an existing file is left untouched.
    if (file.empty() || std::filesystem::exists(file, ec)) return false;
    std::string failure;
    {
        // The block ends the wait cursor and the progress window before the message box opens.
        CWaitCursor wait;
        ExampleProgressDialog progress(owner);
        ExampleParameters parameters;
        parameters.seed = ExampleSeed;
        parameters.start = Time::Today();
        // Capturing by reference works because progress outlives the write.
        parameters.step = [&progress](const char* step) { progress.ShowStep(step); };
        if (WriteExampleDatabase(file, parameters, failure)) return true;
    }
    const std::string text = "The example database could not be written.\n" + failure;
    MessageBox(owner, text.c_str(), "Oribast", MB_OK | MB_ICONEXCLAMATION);
    return false;
}
