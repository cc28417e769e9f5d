#pragma once

class WorkHourHandle;

// Told when the Off box of a day row was toggled.
class WorkHourOffDutyCallBack
{
public:
    class Catalogue
    {
    public:
        virtual ~Catalogue() = default;
        virtual void OffToggled(WorkHourHandle* row) = 0;
    };

    explicit WorkHourOffDutyCallBack(Catalogue* catalogue) : catalogue_(catalogue) {}
    void operator()(WorkHourHandle* row) const
    {
        if (catalogue_) catalogue_->OffToggled(row);
    }

private:
    Catalogue* catalogue_;
};
