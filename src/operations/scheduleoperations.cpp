#include "operations/scheduleoperations.h"

#include "common/coretext.h"
#include "document/tank.h"
#include "schedule/appointmentrules.h"
#include "schedule/appschedule.h"
#include "schedule/plannerschedules.h"

#include <utility>

namespace korvane {

void TMoveAppointmentToProgramOperation::saveProgramSchedule() const {
    // A failed save has been reported and the previous file kept; the
    // program schedule in memory holds the change either way.
    static_cast<void>(AppSchedule().SaveToFile(m_file));
}

TAddAppointmentOperation::TAddAppointmentOperation(TTank &tank, TDocumentNotifier *notifier,
                                                   std::unique_ptr<TScheduleitem> item)
    : TTankOperation(tank, notifier, DocumentPart::Schedule, CoreText::tr("Termin hinzufügen")),
      m_item(std::move(item)) {}

void TAddAppointmentOperation::apply() {
    m_added = &m_tank.Scheduledata.Add(std::move(m_item));
}

void TAddAppointmentOperation::revert() {
    m_item = m_tank.Scheduledata.Extract(m_tank.Scheduledata.IndexOf(m_added));
    m_added = nullptr;
}

TEditAppointmentOperation::TEditAppointmentOperation(TTank &tank, TDocumentNotifier *notifier,
                                                     int index, const TScheduleitem &values)
    : TTankOperation(tank, notifier, DocumentPart::Schedule, CoreText::tr("Termin ändern")),
      m_index(index), m_other(values) {}

void TEditAppointmentOperation::apply() {
    std::swap(m_tank.Scheduledata.Items(m_index), m_other);
}

void TEditAppointmentOperation::revert() {
    std::swap(m_tank.Scheduledata.Items(m_index), m_other);
}

TDeleteAppointmentOperation::TDeleteAppointmentOperation(TTank &tank, TDocumentNotifier *notifier,
                                                         int index)
    : TTankOperation(tank, notifier, DocumentPart::Schedule, CoreText::tr("Termin löschen")),
      m_index(index) {}

void TDeleteAppointmentOperation::apply() {
    m_removed = m_tank.Scheduledata.Extract(m_index);
}

void TDeleteAppointmentOperation::revert() {
    m_tank.Scheduledata.Insert(m_index, std::move(m_removed));
}

TMoveAppointmentToProgramOperation::TMoveAppointmentToProgramOperation(
    TTank &tank, TDocumentNotifier *notifier, int index, const TScheduleitem &values,
    const QString &programScheduleFile)
    : TTankOperation(tank, notifier, DocumentPart::Schedule, CoreText::tr("Termin verschieben")),
      m_index(index), m_file(programScheduleFile), m_values(*ProgramScheduleCopy(values)) {}

void TMoveAppointmentToProgramOperation::apply() {
    m_original = m_tank.Scheduledata.Extract(m_index);
    if (!m_programCopy)
        m_programCopy = std::make_unique<TScheduleitem>(m_values);
    m_added = &AppSchedule().Add(std::move(m_programCopy));
    saveProgramSchedule();
}

void TMoveAppointmentToProgramOperation::revert() {
    TSchedule &program = AppSchedule();
    // Only the very appointment this operation added, still unchanged, is
    // taken out (the address alone could be a new item's after the program
    // schedule was replaced); otherwise a redo adds a fresh copy.
    const int index = program.IndexOf(m_added);
    if (index >= 0 && SameStoredValues(program.Items(index), m_values)) {
        m_programCopy = program.Extract(index);
        saveProgramSchedule();
    }
    m_added = nullptr;
    m_tank.Scheduledata.Insert(m_index, std::move(m_original));
}

TAddProgramAppointment::TAddProgramAppointment(std::unique_ptr<TScheduleitem> item,
                                               const QString &programScheduleFile)
    : QUndoCommand(CoreText::tr("Termin für alle Aquarien hinzufügen (nicht rückgängig zu "
                                "machen)")),
      m_item(std::move(item)), m_file(programScheduleFile) {}

void TAddProgramAppointment::redo() {
    if (!m_item)
        return;
    AppSchedule().Add(std::move(m_item));
    m_saved = AppSchedule().SaveToFile(m_file) == SaveResult::Saved;
}

TReplaceScheduleOperation::TReplaceScheduleOperation(TTank &tank, TDocumentNotifier *notifier,
                                                     TSchedule schedule)
    : TTankOperation(tank, notifier, DocumentPart::Schedule, CoreText::tr("Terminplan übernehmen")),
      m_other(std::move(schedule)) {}

void TReplaceScheduleOperation::apply() {
    std::swap(m_tank.Scheduledata, m_other);
}

void TReplaceScheduleOperation::revert() {
    std::swap(m_tank.Scheduledata, m_other);
}

TReplaceProgramSchedule::TReplaceProgramSchedule(const TSchedule &appointments,
                                                 const QString &programScheduleFile)
    : QUndoCommand(CoreText::tr("Termine für alle Aquarien ersetzen (nicht rückgängig zu machen)")),
      m_appointments(PlainCopies(appointments)), m_file(programScheduleFile) {}

void TReplaceProgramSchedule::redo() {
    TSchedule &program = AppSchedule();
    program.Clear();
    AppendCopies(program, m_appointments, false, QString(), false);
    // A failed save has been reported and the previous file kept.
    m_saved = program.SaveToFile(m_file) == SaveResult::Saved;
}

} // namespace korvane
