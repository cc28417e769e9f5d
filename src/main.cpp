#include "app/ProgramServices.h"
#include "db/IdSequence.h"
#include "platform/broker/Connection.h"

#include <cstdio>

int main()
{
    // The model reaches storage, the editing commands and duty generation through these.
    InstallProgramServices();

    Connection* connection = GetODBCConnection();
    if (!connection->Open("", "", WorkingDataSourceName)) {
        std::fprintf(stderr, "Can not open database.\nProgram aborted.\n");
        return 1;
    }
    if (!SequenceTableExists()) CreateSequenceTable();
    std::printf("Data source: %s\n", connection->Location().c_str());
    connection->Close();
    return 0;
}
