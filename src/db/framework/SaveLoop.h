#pragma once

#include <utility>

// One step of a save: an object without id takes the next counter value and is inserted; a stored
// object is updated when its own flag is set; either way its flag is cleared afterwards.
template <class Broker, class Object> void SaveLoopStep(Broker& broker, Object& object, unsigned& counter)
{
    if (object.GetId() == 0) {
        object.IdRef() = static_cast<int>(++counter);
        broker.record.Fill(object);
        broker.InsertThing(&broker.record);
    } else if (object.IsDirty()) {
        broker.record.Fill(object);
        broker.UpdateThing(&broker.record);
    }
    object.SetFlag(0);
}

// Deletes one stored row by its id, through a broker of its own as each write of a save has.
template <class Broker, class... BrokerArgs> void DeleteRowById(int id, BrokerArgs&&... brokerArgs)
{
    Broker broker(std::forward<BrokerArgs>(brokerArgs)...);
    broker.record.id = id;
    broker.DeleteThing(&broker.record);
}
