#pragma once

#include <vector>

class VagtStamperSourceClient;

// The duty type catalogue's end of duty stamping: the states of the stampers that stamp its duty
// types. It owns none of them while both live; when it goes, it tells each that it is gone and
// deletes those still registered.
class VagtStamperSource
{
public:
    VagtStamperSource() = default;
    VagtStamperSource(const VagtStamperSource&) = delete;
    VagtStamperSource& operator=(const VagtStamperSource&) = delete;
    ~VagtStamperSource();

    void Add(VagtStamperSourceClient* client) { clients_.push_back(client); }
    void Remove(VagtStamperSourceClient* client);

    const std::vector<VagtStamperSourceClient*>& GetClients() const { return clients_; }

private:
    std::vector<VagtStamperSourceClient*> clients_;
};
