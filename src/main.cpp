#include "platform/broker/Broker.h"
#include "platform/broker/Connection.h"

#include <cstdio>

namespace {

// Runs one statement and tells whether it failed.
class ProbeBroker : public Broker {
public:
    ProbeBroker() : Broker(nullptr) {}
    int Error(int, const char*) override
    {
        failed = true;
        return 0;
    }
    bool failed = false;
};

void EnsureSequenceTable()
{
    ProbeBroker probe;
    probe.Execute("SELECT * FROM SequenceNo");
    if (!probe.failed) return;
    ProbeBroker create;
    create.Execute("CREATE TABLE SequenceNo (id INTEGER, nr INTEGER)");
    create.Execute("CREATE UNIQUE INDEX SequenceNoId ON SequenceNo (id)");
    create.Execute("INSERT INTO SequenceNo VALUES (1,1)");
}

} // namespace

int main()
{
    Connection* connection = GetODBCConnection();
    if (!connection->Open("", "", WorkingDataSourceName)) {
        std::fprintf(stderr, "Can not open database.\nProgram aborted.\n");
        return 1;
    }
    EnsureSequenceTable();
    std::printf("Data source: %s\n", connection->Location().c_str());
    connection->Close();
    return 0;
}
