#pragma once

#include "db/framework/LeftOutRows.h"
#include "db/framework/StorageFailure.h"
#include "db/framework/TableHelpers.h"

#include <memory>
#include <string>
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
        if (Refused(header)) return -1;
        Broker writer;
        const int id = NextTableId(table);
        if (id == 0) return -1;
        header.id = id;
        writer.Fill(header);
        return writer.InsertThing(&writer.record);
    }

    static int Update(const Header& header)
    {
        if (Refused(header)) return -1;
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

    // A header that its list would leave out is not written: the write fails with the reason.
    static bool Refused(const Header& header)
    {
        const std::string fault = Broker::WeeksFault(header.weeks);
        if (fault.empty()) return false;
        const std::string text =
            std::string("The template \"") + header.title.Chars() + "\" cannot be stored: " + fault + ".";
        ReportStorageFailure(-1, text.c_str());
        return true;
    }
};
