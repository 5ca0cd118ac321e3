/*
 * Runs one species database window for fish, invertebrates or plants: a sortable name list with
 * buttons above a detail panel for the selected record. Everything that depends on the database
 * type sits behind a Kind object, built once in the constructor. Kind owns the database and its
 * detail panel and runs the record editor and the search dialog. Edits change the database in
 * memory only. The destructor writes it back to the file, but only when the load succeeded. Window
 * geometry is kept per group under its own settings section.
 */
#include "species/ui/speciesbrowser.h"

#include "app/ui/editdialog.h"
#include "common/userdialogs.h"
#include "help/helpcontexts.h"
#include "help/ui/helpbuttons.h"
#include "species/speciesdb.h"
#include "species/ui/animaldetails.h"
#include "species/ui/dbpicturepanel.h"
#include "species/ui/dbrecordeditor.h"
#include "species/ui/plantdetails.h"
#include "species/ui/speciesrows.h"
#include "species/ui/speciessearch.h"
#include "species/ui/windowstate.h"
#include "tankwindow/ui/dialogrunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace korvane::ui {

// What differs between the three databases: the list class, the detail
// panel, the editor's result and the search dialog.
struct TSpeciesBrowser::Kind {
    // Kind is owned through a base pointer, so the virtual destructor is needed for the concrete
    // kind and its database to be destroyed.
    virtual ~Kind() = default;
    virtual DbLoadResult load(const QString &path) = 0;
    virtual DbSaveResult save(const QString &path) const = 0;
    virtual int count() const = 0;
    virtual std::pair<QString, QString> names(int position) const = 0;
    virtual void sortByLatName() = 0;
    virtual void sortByComName() = 0;
    virtual void remove(int position) = 0;
    virtual QWidget *details() const = 0;
    virtual TDbPicturePanel *picture() const = 0;
    virtual void show(int position) = 0;
    // Runs the editor for the record; true when it was saved and applied.
    virtual bool edit(int position, QWidget *parent) = 0;
    // Runs the editor for a new record; true when it was saved and appended.
    virtual bool add(QWidget *parent) = 0;
    virtual void search(QTreeWidget &list, QWidget *parent) = 0;
    // Only the animal kinds override animal and only the plant kind overrides plant; a call to the
    // other one returns no record.
    virtual std::optional<TFishDBitem> animal(int) const { return std::nullopt; }
    virtual std::optional<TPlantDBitem> plant(int) const { return std::nullopt; }
};

namespace {

// KindBase forwards the list operations to a database of type DB, which must provide Load, Save,
// Count, indexing, both sorts and Delete.
template <typename DB> struct KindBase : TSpeciesBrowser::Kind {
    DB db;
    DbLoadResult load(const QString &path) override { return db.Load(path); }
    DbSaveResult save(const QString &path) const override { return db.Save(path); }
    int count() const override { return db.Count(); }
    std::pair<QString, QString> names(int position) const override {
        return {db[position].LatName, db[position].ComName};
    }
    void sortByLatName() override { db.SortByLatName(); }
    void sortByComName() override { db.SortByComName(); }
    void remove(int position) override { db.Delete(position); }
};

template <typename DB> struct AnimalKind : KindBase<DB> {
    using Item = typename DB::ItemType;
    TSpeciesGroup group;
    // The detail panel is created with the browser as its parent. Qt owns the panel, and the
    // browser adds it to its splitter.
    TAnimalDetails *panel;

    AnimalKind(TSpeciesGroup g, QWidget *parent)
        : group(g), panel(new TAnimalDetails(g, false, parent)) {}
    QWidget *details() const override { return panel; }
    TDbPicturePanel *picture() const override { return panel->picture(); }
    void show(int position) override { panel->ShowRecord(this->db[position]); }
    std::optional<TFishDBitem> animal(int position) const override {
        // The record is returned as its TFishDBitem part; the static_cast requires the database
        // item type to derive from TFishDBitem.
        return static_cast<const TFishDBitem &>(this->db[position]);
    }
    std::optional<TFishDBitem> runEditor(const TFishDBitem &item, QWidget *parent) {
        TDbRecordEditor editor(group, parent);
        editor.Edit(item);
        if (runDialog(editor) != QDialog::Accepted)
            return std::nullopt;
        return editor.AnimalResult();
    }
    bool edit(int position, QWidget *parent) override {
        const auto result = runEditor(this->db[position], parent);
        if (!result)
            return false;
        // Only the TFishDBitem part is overwritten, so any fields that belong to the derived item
        // type keep their values.
        static_cast<TFishDBitem &>(this->db[position]) = *result;
        return true;
    }
    bool add(QWidget *parent) override {
        const auto result = runEditor(TFishDBitem{}, parent);
        if (!result)
            return false;
        // A default item of the database's own type is created first, then its TFishDBitem part is
        // filled from the editor result.
        auto item = std::make_unique<Item>();
        static_cast<TFishDBitem &>(*item) = *result;
        this->db.Add(std::move(item));
        return true;
    }
    void search(QTreeWidget &list, QWidget *parent) override {
        // The search dialog gets the database and the browser's list.
        TFDB_Searchform form(this->db, list, parent);
        runDialog(form);
    }
};

struct PlantKind : KindBase<TPlantDB> {
    TPlantDetails *panel;

    explicit PlantKind(QWidget *parent) : panel(new TPlantDetails(false, parent)) {}
    QWidget *details() const override { return panel; }
    TDbPicturePanel *picture() const override { return panel->picture(); }
    void show(int position) override { panel->ShowRecord(db[position]); }
    std::optional<TPlantDBitem> plant(int position) const override { return db[position]; }
    std::optional<TPlantDBitem> runEditor(const TPlantDBitem &item, QWidget *parent) {
        TDbRecordEditor editor(TSpeciesGroup::Plants, parent);
        editor.Edit(item);
        if (runDialog(editor) != QDialog::Accepted)
            return std::nullopt;
        return editor.PlantResult();
    }
    bool edit(int position, QWidget *parent) override {
        const auto result = runEditor(db[position], parent);
        if (!result)
            return false;
        // A plant record is replaced as a whole by the edited copy.
        db[position] = *result;
        return true;
    }
    bool add(QWidget *parent) override {
        const auto result = runEditor(TPlantDBitem{}, parent);
        if (!result)
            return false;
        db.Add(std::make_unique<TPlantDBitem>(*result));
        return true;
    }
    void search(QTreeWidget &list, QWidget *parent) override {
        TPDB_Searchform form(db, list, parent);
        runDialog(form);
    }
};

QString sectionOf(TSpeciesGroup group) {
    switch (group) {
    case TSpeciesGroup::Fish:
        return QStringLiteral("FDBMAINFORM");
    case TSpeciesGroup::Plants:
        return QStringLiteral("PDBMAINFORM");
    case TSpeciesGroup::Invertebrates:
        break;
    }
    // Invertebrates, and any value outside the three cases, use the invertebrate section.
    return QStringLiteral("IDBMAINFORM");
}

} // namespace

// This static check warns with a message for the group and returns false when the database file
// does not exist. It does not try to read the file.
bool TSpeciesBrowser::DatabaseExists(TSpeciesGroup group) {
    if (QFileInfo::exists(SpeciesDbPath(group)))
        return true;
    switch (group) {
    case TSpeciesGroup::Fish:
        userDialogs().warn(tr("Mainform: Fish database was not found!"));
        break;
    case TSpeciesGroup::Plants:
        userDialogs().warn(tr("Mainform: Plant database was not found!"));
        break;
    case TSpeciesGroup::Invertebrates:
        userDialogs().warn(tr("Mainform: Invert database was not found!"));
        break;
    }
    return false;
}

TSpeciesBrowser::TSpeciesBrowser(TSpeciesGroup group, QWidget *parent)
    : QDialog(parent), m_group(group), m_list(new QTreeWidget(this)) {
    QSize minimum;
    switch (group) {
    case TSpeciesGroup::Fish:
        setWindowTitle(tr("Fischdatenbank"));
        // Each case creates the matching Kind and a minimum size; the same size is used for the
        // first resize.
        m_kind = std::make_unique<AnimalKind<TFishDB>>(group, this);
        minimum = QSize(794, 580);
        break;
    case TSpeciesGroup::Invertebrates:
        setWindowTitle(tr("Wirbellosen-Datenbank"));
        m_kind = std::make_unique<AnimalKind<TInvertDB>>(group, this);
        minimum = QSize(794, 576);
        break;
    case TSpeciesGroup::Plants:
        setWindowTitle(tr("Pflanzendatenbank"));
        m_kind = std::make_unique<PlantKind>(this);
        minimum = QSize(794, 574);
        break;
    }
    setMinimumSize(minimum);
    setSizeGripEnabled(true);

    SetupSpeciesList(*m_list);
    m_help = new QPushButton(tr("&Hilfe"), this);
    ConnectHelpButton(m_help, help::Context::SpeciesDatabase);
    m_new = new QPushButton(tr("&Neu"), this);
    m_edit = new QPushButton(tr("&Bearbeiten"), this);
    m_delete = new QPushButton(tr("&Löschen"), this);
    m_search = new QPushButton(tr("&Suchen"), this);
    m_reset = new QPushButton(tr("&Reset"), this);
    m_import = new QPushButton(tr("&Import"), this);
    m_cancel = new QPushButton(tr("&Abbrechen"), this);
    // Every button except Cancel loses auto-default, so Enter in the window triggers Cancel.
    for (QPushButton *b : {m_help, m_new, m_edit, m_delete, m_search, m_reset, m_import})
        b->setAutoDefault(false);
    m_cancel->setDefault(true);
    // Import stays hidden until setPickerMode turns it on; it ends the window with Accepted.
    m_import->setVisible(false);
    m_edit->setEnabled(false);
    m_delete->setEnabled(false);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *b : {m_new, m_edit, m_delete, m_search, m_reset})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(m_import);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);

    auto *top = new QHBoxLayout;
    top->addWidget(m_list, 1);
    top->addLayout(buttons);
    auto *topWidget = new QWidget(this);
    topWidget->setLayout(top);
    top->setContentsMargins(0, 0, 0, 0);

    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(topWidget);
    // The kind's detail panel becomes the lower pane of the splitter. Neither pane can be
    // collapsed to zero.
    splitter->addWidget(m_kind->details());
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    resize(minimum);

    connect(m_new, &QPushButton::clicked, this, &TSpeciesBrowser::NewRecord);
    connect(m_edit, &QPushButton::clicked, this, &TSpeciesBrowser::EditRecord);
    connect(m_delete, &QPushButton::clicked, this, &TSpeciesBrowser::DeleteRecord);
    connect(m_search, &QPushButton::clicked, this, &TSpeciesBrowser::Search);
    connect(m_reset, &QPushButton::clicked, this, [this] {
        FillList();
        m_list->setFocus();
    });
    connect(m_import, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemSelectionChanged, this, &TSpeciesBrowser::ShowDetails);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_edit->isEnabled())
            EditRecord();
    });
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &TSpeciesBrowser::SortByColumn);
    // The key handling for the list is installed with the New, Edit and Delete buttons.
    installListKeys(m_list, m_new, m_edit, m_delete);

    const QString path = SpeciesDbPath(group);
    const DbLoadResult result = m_kind->load(path);
    // m_loaded decides on its own whether writeDatabase saves. A failed load still fills the list
    // with whatever the database holds.
    m_loaded = result.ok();
    if (!m_loaded) {
        // Nothing typed here could be kept: the list is never written.
        m_new->setEnabled(false);
        userDialogs().warn(result.message + QStringLiteral("\r\n\r\n") +
                           tr("Die Datenbank \"%1\" wird beim Schließen nicht überschrieben.")
                               .arg(QDir::toNativeSeparators(path)));
    }
    FillList();
}

TSpeciesBrowser::~TSpeciesBrowser() {
    // Saving happens on destruction, however the window was closed, so Cancel does not discard
    // changes made in memory.
    writeDatabase();
}

void TSpeciesBrowser::writeDatabase() {
    // A list that was not read completely must never replace the file.
    if (!m_loaded)
        return;
    const DbSaveResult saved = m_kind->save(SpeciesDbPath(m_group));
    if (!saved.ok())
        userDialogs().warn(saved.message);
}

void TSpeciesBrowser::setPickerMode(bool picker) {
    // Picker mode only shows or hides the Import button.
    m_import->setVisible(picker);
}

int TSpeciesBrowser::recordCount() const {
    return m_kind->count();
}

int TSpeciesBrowser::selectedPosition() const {
    return SelectedPosition(*m_list);
}

// Positions out of range give no record, just as a call for the wrong database type does.
std::optional<TFishDBitem> TSpeciesBrowser::animalRecord(int position) const {
    if (position < 0 || position >= m_kind->count())
        return std::nullopt;
    return m_kind->animal(position);
}

std::optional<TPlantDBitem> TSpeciesBrowser::plantRecord(int position) const {
    if (position < 0 || position >= m_kind->count())
        return std::nullopt;
    return m_kind->plant(position);
}

QWidget *TSpeciesBrowser::details() const {
    return m_kind->details();
}

TDbPicturePanel *TSpeciesBrowser::picture() const {
    return m_kind->picture();
}

void TSpeciesBrowser::FillList() {
    // Rows are built from the kind's name pairs in database order, then the details and buttons
    // are synced to the new selection.
    FillAllSpeciesRows(*m_list, m_kind->count(), [this](int p) { return m_kind->names(p); });
    ShowDetails();
}

void TSpeciesBrowser::ShowDetails() {
    const int position = selectedPosition();
    // The buttons follow whether any row is selected. The detail panel is updated only when the
    // selected position is a valid database index; otherwise it keeps showing the previous record.
    const bool selected = !m_list->selectedItems().isEmpty();
    m_edit->setEnabled(selected);
    m_delete->setEnabled(selected);
    if (position < 0 || position >= m_kind->count())
        return;
    m_kind->show(position);
}

void TSpeciesBrowser::SortByColumn(int column) {
    // Only the Latin (1) and German (2) name sections sort; any other section returns without
    // refilling.
    if (column == 1)
        m_kind->sortByLatName();
    else if (column == 2)
        m_kind->sortByComName();
    else
        return;
    FillList();
}

void TSpeciesBrowser::NewRecord() {
    if (m_kind->add(this)) {
        // After a new record is stored the database is re-sorted by Latin name, whatever column
        // order was active before.
        m_kind->sortByLatName();
        FillList();
    }
    m_list->setFocus();
}

void TSpeciesBrowser::EditRecord() {
    const int position = selectedPosition();
    if (position < 0 || position >= m_kind->count())
        return;
    if (m_kind->edit(position, this)) {
        // Editing can change the Latin name, so the records are re-sorted and the list is rebuilt.
        m_kind->sortByLatName();
        FillList();
        // From the third row on, the row at the edited position stays
        // selected (whichever record the sort put there), near the middle.
        if (position >= 2 && position < m_list->topLevelItemCount()) {
            QTreeWidgetItem *row = m_list->topLevelItem(position);
            m_list->setCurrentItem(row);
            m_list->scrollToItem(row, QAbstractItemView::PositionAtCenter);
        }
    }
    m_list->setFocus();
}

void TSpeciesBrowser::DeleteRecord() {
    const int position = selectedPosition();
    if (position < 0 || position >= m_kind->count())
        return;
    // No is the preset answer; the record is removed only after an explicit Yes.
    if (userDialogs().ask(tr("Datenbankeintrag wirklich löschen?"), UserDialogs::Buttons::YesNo,
                          UserDialogs::Answer::No) == UserDialogs::Answer::Yes) {
        m_kind->remove(position);
        FillList();
    }
    m_list->setFocus();
}

void TSpeciesBrowser::Search() {
    // The search dialog works directly on the list. ShowDetails afterwards shows whatever row the
    // search left selected.
    m_kind->search(*m_list, this);
    ShowDetails();
    m_list->setFocus();
}

void TSpeciesBrowser::showEvent(QShowEvent *event) {
    if (!m_stateRestored) {
        m_stateRestored = true;
        // The saved geometry is applied only on the first show, so later shows keep the current
        // size.
        RestoreWindowState(*this, sectionOf(m_group));
    }
    QDialog::showEvent(event);
    m_list->setFocus();
    // When no row is current yet, the first row is made current so a record is shown at once.
    if (QTreeWidgetItem *first = m_list->topLevelItem(0); first && !m_list->currentItem())
        m_list->setCurrentItem(first);
}

void TSpeciesBrowser::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // The detail panel is refreshed after every resize.
    ShowDetails();
}

void TSpeciesBrowser::done(int result) {
    // Every close path, including Import and Cancel, saves the geometry under the group's own
    // section.
    SaveWindowState(*this, sectionOf(m_group));
    QDialog::done(result);
}

} // namespace korvane::ui
