#pragma once

#include "operations/operation.h"

#include <memory>

namespace korvane {

class TTankData;

// "Aquariumdaten ändern": the values of the tank data dialog go into the
// document in one step (basic data, appointment rules, reverse osmosis,
// target values, pictures, appliances and the choice of settings). Reports
// DocumentPart::TankData.
class TEditTankDataOperation : public TTankOperation {
public:
    TEditTankDataOperation(TTank &tank, TDocumentNotifier *notifier,
                           std::unique_ptr<TTankData> values);
    ~TEditTankDataOperation() override;

protected:
    void apply() override;
    void revert() override;

private:
    std::unique_ptr<TTankData> m_other; // the values not in the document
};

} // namespace korvane
