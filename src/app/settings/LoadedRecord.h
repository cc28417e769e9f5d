#pragma once

// A settings record of the program, read from the profile on first use.
template <class Record> Record& LoadedRecord(void (*load)(Record&))
{
    static Record& loaded = [load]() -> Record& {
        static Record record;
        load(record);
        return record;
    }();
    return loaded;
}
