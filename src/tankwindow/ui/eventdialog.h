#pragma once

#include "app/ui/editdialog.h"
#include "operations/eventoperations.h"

#include <QStringList>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimeEdit;
class QTreeWidget;

namespace korvane {
class TTank;
class TEventItem;
} // namespace korvane

namespace korvane::ui {

class TPictureEditor;

// "Ereignisse": edits one event (the caller's working copy) on the page
// "Pflege und Messwerte": date and time, name, remark, the list of its user
// event items and the measurement grid in display units; its pictures on
// the page "Bilder zu diesem Ereignis" (a copy that replaces the event's
// pictures on saving). Saving stores the
// fields into the event; slots without a grid row keep their values, and a
// value left as shown is stored unchanged. Income records the user asked for
// when recording a sale are collected for the operation that stores the
// event.
class TEventDialog : public TEditDialog {
    Q_OBJECT
public:
    TEventDialog(TTank &tank, TEventItem &event, QWidget *parent = nullptr);
    ~TEventDialog() override;

    // The income records to book with the event.
    const TEventIncomes &incomes() const { return m_incomes; }

    // Grid rows: one per slot up to the last captioned one.
    QTableWidget *grid() const { return m_grid; }
    int gridSlots() const { return m_slots; }
    QTreeWidget *itemList() const { return m_items; }
    QDateEdit *dateEdit() const { return m_date; }
    QTimeEdit *timeEdit() const { return m_time; }
    QLineEdit *nameEdit() const { return m_name; }
    QPlainTextEdit *remarkEdit() const { return m_remark; }
    QPushButton *newItemButton() const { return m_newItem; }
    QPushButton *newFilterItemButton() const { return m_newFilterItem; }
    QPushButton *editItemButton() const { return m_editItem; }
    QPushButton *deleteItemButton() const { return m_deleteItem; }
    QTabWidget *pages() const { return m_pages; }
    TPictureEditor *pictureEditor() const { return m_pictureEditor; }

    // Item commands: new with the kind at that position of the kind list.
    void newItem(int kindPosition = 0);
    void editItem();
    void deleteItem();

private:
    void fillItems(int select);
    void updateItemButtons();
    void store();

    TTank &m_tank;
    TEventItem &m_event;
    // The items as edited; they replace the event's on saving.
    TUsereventlist m_userEvents;
    TKVNImageList m_pictures; // the pictures as edited
    TEventIncomes m_incomes;
    int m_slots = 0;
    QStringList m_shown; // value texts of the rows as loaded
    QTabWidget *m_pages = nullptr;
    QDateEdit *m_date = nullptr;
    QTimeEdit *m_time = nullptr;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_remark = nullptr;
    QTreeWidget *m_items = nullptr;
    QTableWidget *m_grid = nullptr;
    QPushButton *m_newItem = nullptr;
    QPushButton *m_newFilterItem = nullptr;
    QPushButton *m_editItem = nullptr;
    QPushButton *m_deleteItem = nullptr;
    TPictureEditor *m_pictureEditor = nullptr;
};

} // namespace korvane::ui
