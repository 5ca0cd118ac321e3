#pragma once

// Small aquariums for the cost tests.
#include "common/daynumber.h"
#include "document/tank.h"

#include <QDate>

namespace korvane::test {

inline TApplianceitem &addAppliance(TAppliance &list, QDate since, double watts, double hours,
                                    int qty = 1) {
    TApplianceitem &item = list.Add();
    item.Date = toDayNumber(since) + 0.5; // noon: only the day counts
    item.EPower = watts;
    item.Ontime = hours;
    item.Qty = qty;
    return item;
}

// A water change at the given time of the day.
inline void addWaterChange(TTank &tank, QDate day, long double litres,
                           long double osmosisLitres = 0, QTime at = QTime(12, 0)) {
    TEventItem &event = tank.Eventdata.Add();
    event.Date = toDayNumber(day, at);
    TUsereventItem &item = event.UserEvents.Add();
    item.EventIndex = 0;
    item.Wateramount = litres;
    item.ROWateramount = osmosisLitres;
}

} // namespace korvane::test
