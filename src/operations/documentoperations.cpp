#include "operations/documentoperations.h"

#include "common/coretext.h"
#include "document/tank.h"

namespace korvane {

TChangeNotesOperation::TChangeNotesOperation(TTank &tank, TDocumentNotifier *notifier,
                                             const QString &notes)
    : TTankOperation(tank, notifier, DocumentPart::Notes, CoreText::tr("Notizen ändern")),
      m_old(tank.Notes), m_new(notes) {}

bool TChangeNotesOperation::mergeWith(const QUndoCommand *other) {
    const auto *next = dynamic_cast<const TChangeNotesOperation *>(other);
    if (!next || &next->m_tank != &m_tank || next->childCount() > 0)
        return false;
    m_new = next->m_new;
    return true;
}

void TChangeNotesOperation::apply() {
    m_tank.Notes = m_new;
}

void TChangeNotesOperation::revert() {
    m_tank.Notes = m_old;
}

TViewState TViewState::Of(const TTank &tank) {
    const TStatsSettings &stats = tank.StatsSettings;
    return {tank.Lastpage,      tank.FPISplit,      tank.Eventsplit, tank.StatsSplit,
            tank.CostSplit,     tank.Ecol1width,    tank.Ecol2width, tank.Ecol3width,
            stats.Enddate,      stats.Startdate,    stats.ZoomPos,   stats.ShowEvents,
            stats.ShowMNumbers, stats.ChecklistData};
}

void TViewState::StoreInto(TTank &tank) const {
    tank.Lastpage = Lastpage;
    tank.FPISplit = FPISplit;
    tank.Eventsplit = Eventsplit;
    tank.StatsSplit = StatsSplit;
    tank.CostSplit = CostSplit;
    tank.Ecol1width = Ecol1width;
    tank.Ecol2width = Ecol2width;
    tank.Ecol3width = Ecol3width;
    tank.StatsSettings.Enddate = StatsEnddate;
    tank.StatsSettings.Startdate = StatsStartdate;
    tank.StatsSettings.ZoomPos = StatsZoomPos;
    tank.StatsSettings.ShowEvents = StatsShowEvents;
    tank.StatsSettings.ShowMNumbers = StatsShowMNumbers;
    tank.StatsSettings.ChecklistData = StatsChecklist;
}

TViewStateOperation::TViewStateOperation(TTank &tank, TDocumentNotifier *notifier,
                                         const TViewState &before, const TViewState &after,
                                         QUndoCommand *parent)
    : TTankOperation(tank, notifier, DocumentPart::ViewState, CoreText::tr("Ansicht ändern"),
                     parent),
      m_before(before), m_after(after) {}

void TViewStateOperation::apply() {
    m_after.StoreInto(m_tank);
}

void TViewStateOperation::revert() {
    m_before.StoreInto(m_tank);
}

} // namespace korvane
