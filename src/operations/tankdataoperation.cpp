#include "operations/tankdataoperation.h"

#include "common/coretext.h"
#include "document/tankdata.h"

namespace korvane {

TEditTankDataOperation::TEditTankDataOperation(TTank &tank, TDocumentNotifier *notifier,
                                               std::unique_ptr<TTankData> values)
    : TTankOperation(tank, notifier, DocumentPart::TankData, CoreText::tr("Aquariumdaten ändern")),
      m_other(std::move(values)) {}

TEditTankDataOperation::~TEditTankDataOperation() = default;

void TEditTankDataOperation::apply() {
    m_other->SwapWith(m_tank);
}

void TEditTankDataOperation::revert() {
    m_other->SwapWith(m_tank);
}

} // namespace korvane
