/*
 * Builds the example through the program's ODBC connection in a neighbouring file named with
 * ".new", closes the connection, and renames that file to the target name once the build has
 * succeeded.
 */
#include "example/ExampleDatabase.h"

#include "platform/broker/Connection.h"

#include <filesystem>
#include <system_error>

namespace
{
namespace fs = std::filesystem;

// The file with its write-ahead log and index, which an interrupted write leaves behind.
void RemoveWithLog(const std::string& file)
{
    // Passing an error code keeps a missing companion file from throwing; the code itself is not
    // looked at.
    std::error_code ec;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        fs::remove(file + suffix, ec);
}
} // namespace

bool WriteExampleDatabase(const std::string& file, const ExampleParameters& parameters, std::string& failure)
{
    const std::string fresh = file + ".new";
    RemoveWithLog(fresh);
    Connection& connection = *GetODBCConnection();
    if (!connection.OpenFile(fresh)) {
        failure = "The file " + fresh + " could not be made.";
        RemoveWithLog(fresh);
        return false;
    }
    const bool built = BuildExample(parameters, failure);
    // Comes before the rename and the clean-up, so that neither works on a file this connection
    // still holds open.
    connection.Close();
    std::error_code ec;
    if (built) fs::rename(fresh, file, ec);
    if (built && ec) failure = "The example could not be put in place as " + file + ": " + ec.message() + ".";
    if (!built || ec) {
        RemoveWithLog(fresh);
        return false;
    }
    return true;
}
