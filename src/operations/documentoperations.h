#pragma once

#include "operations/operation.h"
#include "settings/settings.h"

#include <QString>
#include <array>
#include <cstdint>

namespace korvane {

// "Notizen ändern": new text of the notes. Consecutive changes of the notes
// fold into one step.
class TChangeNotesOperation : public TTankOperation {
public:
    TChangeNotesOperation(TTank &tank, TDocumentNotifier *notifier, const QString &notes);

    int id() const override { return NotesOperationId; }
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void apply() override;
    void revert() override;

private:
    QString m_old;
    QString m_new;
};

// The view state of the tank window that the document stores: the active
// page, the left panel widths of four pages, the event list's column widths
// and the state of the statistics page (period, zoom, check boxes, ticked
// kinds).
struct TViewState {
    std::int32_t Lastpage = 0;
    std::int32_t FPISplit = 0;
    std::int32_t Eventsplit = 0;
    std::int32_t StatsSplit = 0;
    std::int32_t CostSplit = 0;
    std::int32_t Ecol1width = 0;
    std::int32_t Ecol2width = 0;
    std::int32_t Ecol3width = 0;
    double StatsEnddate = 0;
    double StatsStartdate = 0;
    std::int32_t StatsZoomPos = 10;
    bool StatsShowEvents = false;
    bool StatsShowMNumbers = false;
    std::array<bool, MeasurementSlotCount> StatsChecklist{};

    static TViewState Of(const TTank &tank);
    void StoreInto(TTank &tank) const;
    bool operator==(const TViewState &) const = default;
};

// "Ansicht ändern": the window's view state goes into the document. The
// window hands a pending view change to the next operation it runs (as a
// child), so that paging through the window is no undo step of its own but
// is undone together with the change that followed it.
class TViewStateOperation : public TTankOperation {
public:
    TViewStateOperation(TTank &tank, TDocumentNotifier *notifier, const TViewState &before,
                        const TViewState &after, QUndoCommand *parent = nullptr);

protected:
    void apply() override;
    void revert() override;

private:
    TViewState m_before;
    TViewState m_after;
};

} // namespace korvane
