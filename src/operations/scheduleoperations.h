#pragma once

#include "operations/operation.h"
#include "schedule/schedule.h"

#include <memory>

namespace korvane {

// "Termin hinzufügen": appends an appointment to the tank's own schedule.
class TAddAppointmentOperation : public TTankOperation {
public:
    TAddAppointmentOperation(TTank &tank, TDocumentNotifier *notifier,
                             std::unique_ptr<TScheduleitem> item);

protected:
    void apply() override;
    void revert() override;

private:
    std::unique_ptr<TScheduleitem> m_item; // held while the operation is undone
    TScheduleitem *m_added = nullptr;
};

// "Termin ändern": gives the tank's appointment at an index new values.
class TEditAppointmentOperation : public TTankOperation {
public:
    TEditAppointmentOperation(TTank &tank, TDocumentNotifier *notifier, int index,
                              const TScheduleitem &values);

protected:
    void apply() override;
    void revert() override;

private:
    int m_index;
    TScheduleitem m_other; // the values not in the document
};

// "Termin löschen": removes the tank's appointment at an index.
class TDeleteAppointmentOperation : public TTankOperation {
public:
    TDeleteAppointmentOperation(TTank &tank, TDocumentNotifier *notifier, int index);

protected:
    void apply() override;
    void revert() override;

private:
    int m_index;
    std::unique_ptr<TScheduleitem> m_removed;
};

// "Termin verschieben": the tank's appointment at an index, with the values
// the user gave it, becomes an appointment of the program schedule, which is
// saved to its file. Undo takes exactly that appointment out of the program
// schedule again (saving the file) and puts the original back into the
// tank; should the program schedule have been replaced or that appointment
// changed in between, only the tank's side is put back.
class TMoveAppointmentToProgramOperation : public TTankOperation {
public:
    TMoveAppointmentToProgramOperation(TTank &tank, TDocumentNotifier *notifier, int index,
                                       const TScheduleitem &values,
                                       const QString &programScheduleFile);

protected:
    void apply() override;
    void revert() override;

private:
    void saveProgramSchedule() const;

    int m_index;
    QString m_file;
    std::unique_ptr<TScheduleitem> m_original;    // held while moved
    TScheduleitem m_values;                       // the appointment as it is moved
    std::unique_ptr<TScheduleitem> m_programCopy; // held while undone
    TScheduleitem *m_added = nullptr;
};

// "Terminplan übernehmen": the tank's whole schedule is replaced by the
// appointments the planner returns.
class TReplaceScheduleOperation : public TTankOperation {
public:
    TReplaceScheduleOperation(TTank &tank, TDocumentNotifier *notifier, TSchedule schedule);

protected:
    void apply() override;
    void revert() override;

private:
    TSchedule m_other; // the schedule not in the document
};

// Replaces the program schedule by copies of the given appointments (no
// index, not the current tank's) and saves it to its file. This changes no
// document and is not undoable; its caption says so. Run it with redo().
class TReplaceProgramSchedule : public QUndoCommand {
public:
    TReplaceProgramSchedule(const TSchedule &appointments, const QString &programScheduleFile);

    void redo() override;
    void undo() override {}

    // Whether the program schedule file was written.
    bool saved() const { return m_saved; }

private:
    TSchedule m_appointments;
    QString m_file;
    bool m_saved = false;
};

// Adds an appointment to the program schedule and saves it. This changes no
// document and is not undoable; its caption says so. Run it with redo().
class TAddProgramAppointment : public QUndoCommand {
public:
    TAddProgramAppointment(std::unique_ptr<TScheduleitem> item, const QString &programScheduleFile);

    void redo() override;
    void undo() override {}

    // Whether the program schedule file was written.
    bool saved() const { return m_saved; }

private:
    std::unique_ptr<TScheduleitem> m_item;
    QString m_file;
    bool m_saved = false;
};

} // namespace korvane
