#pragma once

#include "db/framework/LeftOutRows.h"
#include "db/framework/TableHelpers.h"

#include <memory>
#include <vector>

// The register of a kind of template header, kept by its broker: the broker reads the rows into a
// list given to it, and Fill puts one header into its record for a write.
template <class Broker, class Header> struct HeaderRegister {
    static void Load(std::vector<std::unique_ptr<Header>>& list, const char* what)
    {
        ReadAndTell(what, [&list] {
            Broker reader(&list);
            reader.AutoSelect(nullptr, nullptr, 0);
        });
    }

    // The header takes the next id of the table first.
    static int Insert(Header& header, const char* table)
    {
        Broker writer;
        header.id = static_cast<int>(MaxId(table) + 1);
        writer.Fill(header);
        return writer.InsertThing(&writer.record);
    }

    static int Update(const Header& header)
    {
        Broker writer;
        writer.Fill(header);
        return writer.UpdateThing(&writer.record);
    }

    static int Delete(const Header& header)
    {
        Broker writer;
        writer.Fill(header);
        return writer.DeleteThing(&writer.record);
    }
};
