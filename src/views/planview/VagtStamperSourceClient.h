#pragma once

class VagtStamperSource;

// A client of the duty type catalogue's stamper source: registered with it from construction, told
// when the source goes, and unregistered when it goes first.
class VagtStamperSourceClient
{
public:
    // Registers at the end of the source's list; a null source leaves it unregistered.
    explicit VagtStamperSourceClient(VagtStamperSource* source);
    VagtStamperSourceClient(const VagtStamperSourceClient&) = delete;
    VagtStamperSourceClient& operator=(const VagtStamperSourceClient&) = delete;
    virtual ~VagtStamperSourceClient();

    // Right before the source disappears; the source has already been forgotten.
    virtual void SourceGone() {}

    VagtStamperSource* GetSource() const { return source_; }

private:
    friend class VagtStamperSource;

    VagtStamperSource* source_; // not owned
};
