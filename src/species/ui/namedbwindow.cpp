/*
 * Shows the common-name database as a list of Latin and German name pairs, with a small dialog for
 * entering one pair. The list window loads the file and sorts it by Latin name while it is being
 * built. Its buttons, double-click and list keys then change only the in-memory TNameDB; after
 * every change FillList rebuilds the rows from it. The window restores its saved geometry on its
 * first show and saves it on every close.
 */
#include "species/ui/namedbwindow.h"

#include "app/ui/editdialog.h"
#include "common/userdialogs.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "species/speciesdb.h"
#include "species/ui/speciesrows.h"
#include "species/ui/windowstate.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

TNDB_EditForm::TNDB_EditForm(QWidget *parent)
    : QDialog(parent), m_latName(new QLineEdit(this)), m_comName(new QLineEdit(this)),
      m_ok(new QPushButton(tr("&OK"), this)), m_cancel(new QPushButton(tr("&Abbrechen"), this)) {
    setWindowTitle(tr("Namensdaten ändern"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Lateinischer Name"), m_latName);
    form->addRow(tr("Deutscher Name"), m_comName);
    layout->addLayout(form);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);
    // OK is the default button and Cancel is not auto-default, so Enter in either line edit
    // accepts the dialog.
    m_ok->setDefault(true);
    m_cancel->setAutoDefault(false);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(420);
}

TNDB_enterform::TNDB_enterform(QWidget *parent) : QDialog(parent), m_list(new QTreeWidget(this)) {
    setWindowTitle(tr("Fischnamen-Datenbank"));
    SetupSpeciesList(*m_list);
    m_help = new QPushButton(tr("&Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::NameDatabase);
    m_new = new QPushButton(tr("&Neu"), this);
    m_edit = new QPushButton(tr("&Bearbeiten"), this);
    m_delete = new QPushButton(tr("&Löschen"), this);
    m_ok = new QPushButton(tr("&OK"), this);
    // Only OK may react to Enter, so the other buttons lose auto-default; otherwise the focused
    // button would take Enter instead of accepting the window.
    for (QPushButton *b : {m_help, m_new, m_edit, m_delete})
        b->setAutoDefault(false);
    m_ok->setDefault(true);
    // Edit and Delete start disabled; selectionChanged turns them on once a row is selected.
    m_edit->setEnabled(false);
    m_delete->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {m_help, m_new, m_edit, m_delete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    layout->addLayout(buttons);
    setMaximumWidth(533);
    resize(533, 440);

    connect(m_new, &QPushButton::clicked, this, &TNDB_enterform::NewPair);
    connect(m_edit, &QPushButton::clicked, this, &TNDB_enterform::EditPair);
    connect(m_delete, &QPushButton::clicked, this, &TNDB_enterform::DeletePair);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TNDB_enterform::selectionChanged);
    // A double-click edits only when the Edit button is enabled, which means a row is selected and
    // the file was loaded.
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_edit->isEnabled())
            EditPair();
    });
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &TNDB_enterform::SortByColumn);
    installListKeys(m_list, m_new, m_edit, m_delete);

    // Without the file, or when loading fails, the constructor returns before sorting and filling,
    // so the list stays empty and m_loaded stays false.
    const QString path = NameDbPath();
    if (!QFileInfo::exists(path)) {
        userDialogs().warn(tr("Keine Namensdatenbank gefunden"));
        return;
    }
    const DbLoadResult result = m_db.Load(path);
    m_loaded = result.ok();
    if (!m_loaded) {
        userDialogs().warn(result.message);
        return;
    }
    // The list is shown in Latin-name order right after loading.
    m_db.SortByLatName();
    FillList();
}

void TNDB_enterform::FillList() {
    // The lambda maps each database position to its name pair. Positions in the rows therefore
    // match m_db order until the next sort or change.
    FillAllSpeciesRows(*m_list, m_db.Count(), [this](int p) {
        return std::pair{m_db[p].LatName, m_db[p].ComName};
    });
    // Refilling can drop the selection, so the Edit and Delete states are synced again afterwards.
    selectionChanged();
}

void TNDB_enterform::selectionChanged() {
    const bool selected = !m_list->selectedItems().isEmpty();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
}

void TNDB_enterform::SortByColumn(int column) {
    // Only header sections 1 and 2 sort; any other section returns without rebuilding the list.
    if (column == 1)
        m_db.SortByLatName();
    else if (column == 2)
        m_db.SortByComName();
    else
        return;
    FillList();
}

bool TNDB_enterform::runEditor(QString &latName, QString &comName) {
    TNDB_EditForm editor(this);
    editor.latName()->setText(latName);
    editor.comName()->setText(comName);
    // A cancelled editor leaves both reference arguments unchanged.
    if (runDialog(editor) != QDialog::Accepted)
        return false;
    // Names are taken as typed; a pair with an empty name is never stored.
    if (editor.latName()->text().isEmpty() || editor.comName()->text().isEmpty())
        return false;
    // The caller's strings are overwritten only after both checks pass.
    latName = editor.latName()->text();
    comName = editor.comName()->text();
    return true;
}

void TNDB_enterform::NewPair() {
    QString latName;
    QString comName;
    if (runEditor(latName, comName)) {
        // The new pair is appended at the end and is not re-sorted, so it shows as the last row.
        auto &item = m_db.Add();
        item.LatName = latName;
        item.ComName = comName;
        FillList();
    }
    m_list->setFocus();
}

void TNDB_enterform::EditPair() {
    const int position = SelectedPosition(*m_list);
    // Nothing happens when no valid row is selected, for example when the list is empty.
    if (position < 0 || position >= m_db.Count())
        return;
    // The current names seed the editor. The record is changed only when runEditor returns true.
    QString latName = m_db[position].LatName;
    QString comName = m_db[position].ComName;
    if (runEditor(latName, comName)) {
        m_db[position].LatName = latName;
        m_db[position].ComName = comName;
        FillList();
    }
    m_list->setFocus();
}

void TNDB_enterform::DeletePair() {
    const int position = SelectedPosition(*m_list);
    if (position < 0 || position >= m_db.Count())
        return;
    // No is the preset answer, so only an explicit Yes deletes the entry.
    if (userDialogs().ask(tr("Datenbankeintrag wirklich löschen?"), UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::No) == UserDialogs::Answer::Yes) {
        m_db.Delete(position);
        FillList();
    }
    m_list->setFocus();
}

void TNDB_enterform::keyPressEvent(QKeyEvent *event) {
    // "&OK" is also the cancel button: Escape ends the window with OK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        accept();
        return;
    }
    // All other keys, including Escape with a modifier, get the normal dialog handling.
    QDialog::keyPressEvent(event);
}

void TNDB_enterform::showEvent(QShowEvent *event) {
    // The flag makes the saved geometry apply only on the first show, so hiding and showing again
    // does not undo the user's resizing.
    if (!m_stateRestored) {
        m_stateRestored = true;
        RestoreWindowState(*this, QStringLiteral("NDBMAINFORM"));
    }
    QDialog::showEvent(event);
    // Focus goes to the list so the list keys work at once.
    m_list->setFocus();
}

void TNDB_enterform::done(int result) {
    // Every way of ending the window (OK, Escape, closing by the title bar) passes through done,
    // so the geometry is always saved.
    SaveWindowState(*this, QStringLiteral("NDBMAINFORM"));
    QDialog::done(result);
}

} // namespace korvane::ui
