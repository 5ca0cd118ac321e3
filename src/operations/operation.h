#pragma once

#include <QObject>
#include <QString>
#include <QUndoCommand>

namespace korvane {

class TTank;

// The part of a document an operation changed, so that a window refreshes
// only the pages that show it.
// Stock: species and stock entries (and, with them, events, income and
// expenses). Events: the diary's events (and income booked with them).
// TankData: the values of the tank data dialog, among them the choice of
// settings, so that units, kinds and accounts may have changed as well.
enum class DocumentPart { Costs, Schedule, Notes, ViewState, Stock, Events, TankData };

// Tells the windows of a document which part an operation has just changed
// (after it was applied, undone or redone).
class TDocumentNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed(korvane::DocumentPart part);
};

// A change of one aquarium document that can be undone. Subclasses apply
// their change in apply() and put the document back in revert(); both run
// again and again as the user undoes and redoes. The window pushes the
// operation on its undo stack, whose clean state is the modified flag.
class TTankOperation : public QUndoCommand {
public:
    TTankOperation(TTank &tank, TDocumentNotifier *notifier, DocumentPart part,
                   const QString &caption, QUndoCommand *parent = nullptr);

    void redo() final;
    void undo() final;

    DocumentPart part() const { return m_part; }

protected:
    virtual void apply() = 0;
    virtual void revert() = 0;

    TTank &m_tank;

private:
    void notify();

    TDocumentNotifier *m_notifier;
    DocumentPart m_part;
};

// Merge ids of the operations that fold consecutive changes into one step.
enum OperationId { NotesOperationId = 1, ViewStateOperationId = 2 };

} // namespace korvane
