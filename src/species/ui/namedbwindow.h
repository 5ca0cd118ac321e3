#pragma once

#include "species/namedb.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace korvane::ui {

// "Namensdaten ändern": one pair of Latin and German name.
class TNDB_EditForm : public QDialog {
    Q_OBJECT
public:
    explicit TNDB_EditForm(QWidget *parent = nullptr);

    QLineEdit *latName() const { return m_latName; }
    QLineEdit *comName() const { return m_comName; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QLineEdit *m_latName;
    QLineEdit *m_comName;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

// "Fischnamen-Datenbank": the pairs of the common-name database, sorted by
// Latin name when the window opens. New, edit, delete and sort change only
// the list in memory; the caller writes it when the window ended with OK
// ("&OK" or Escape). Closing by the title bar ends it with Cancel.
class TNDB_enterform : public QDialog {
    Q_OBJECT
public:
    explicit TNDB_enterform(QWidget *parent = nullptr);

    // Whether the file was read; only then may the list be written.
    bool loaded() const { return m_loaded; }
    const TNameDB &names() const { return m_db; }

    void FillList();
    void NewPair();
    void EditPair();
    void DeletePair();
    // 1 sorts by Latin, 2 by German name.
    void SortByColumn(int column);

    QTreeWidget *list() const { return m_list; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void selectionChanged();
    bool runEditor(QString &latName, QString &comName);

    TNameDB m_db;
    bool m_loaded = false;
    bool m_stateRestored = false;
    QTreeWidget *m_list;
    QPushButton *m_help;
    QPushButton *m_new;
    QPushButton *m_edit;
    QPushButton *m_delete;
    QPushButton *m_ok;
};

} // namespace korvane::ui
