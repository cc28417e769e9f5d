#pragma once

#include <memory>
#include <string>

class QLocalServer;

// One running copy of the program per user: a lock file in the user's runtime folder is held while the
// program runs, and a local socket of the same name beside it tells the running copy that another start
// was attempted, which brings its main window to the front.
class SingleInstance
{
public:
    explicit SingleInstance(const char* name);
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // True when this process now holds the lock. Otherwise the running copy has been told.
    bool Acquire();

private:
    void OnConnection();

    std::string lockPath_;
    std::string socketPath_;
    int lockFile_ = -1;
    std::unique_ptr<QLocalServer> server_;
};
