#pragma once

// A long-lived service that must release what it holds while the application shuts down,
// before the data source closes. Registered at construction.
class CleanupClient
{
public:
    CleanupClient();
    CleanupClient(const CleanupClient&) = delete;
    CleanupClient& operator=(const CleanupClient&) = delete;

    virtual void Cleanup() = 0;

protected:
    // Not virtual: clients are never deleted through this base. A client destroyed before the
    // cleanup leaves the list, so the cleanup never reaches a dead object.
    ~CleanupClient();
};

// Calls Cleanup on every registered client, the last registered first. Always 0.
int RunCleanup();
