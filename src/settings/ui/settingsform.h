#pragma once

#include "settings/settingsdraft.h"

#include <QDialog>
#include <QStyledItemDelegate>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTreeWidget;

namespace korvane {
class TSettings;
}

namespace korvane::ui {

class TNumEdit;
class TPictureEditor;

// The pop-up pickers of the measurement grid: a drop-down over the cell
// whose choice is taken only when the user picks an entry. Escape or
// leaving the drop-down keeps what the cell had.
class TGridPickerDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Kind { MeasurementKind, Colour };
    TGridPickerDelegate(Kind kind, QObject *parent);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

    // The colours offered by the colour drop-down (stored form 0x00BBGGRR).
    static const std::array<std::pair<std::uint32_t, const char *>, 16> &colours();

private:
    Kind m_kind;
};

// "Einstellungen": edits the program settings on a draft; "&Speichern" stores
// the draft, saves the settings file and tells the open views.
class TSettingsForm : public QDialog {
    Q_OBJECT
public:
    enum Page {
        GeneralPage,
        MeasurementPage,
        EventKindPage,
        SymbolPage,
        AccountPage,
        UnitPage,
        PathPage,
        AccessPage // only for those who may manage access
    };
    // Columns of the measurement grid.
    enum Column {
        NrColumn,
        NameColumn,
        ShortColumn,
        KindColumn,
        UnitColumn,
        MinColumn,
        MaxColumn,
        ColourColumn
    };

    explicit TSettingsForm(TSettings &settings, QWidget *parent = nullptr);

    // The draft with the controls' current values.
    SettingsDraft &draft();
    // "&Speichern": stores and saves; the dialog is accepted.
    void save();

    // The commands of the lists.
    void newKind();
    void editKind();
    void deleteKind();
    void newAccount();
    void editAccount();
    void deleteAccount();
    void newPath();
    void deletePath();
    void applyPreset(UnitPreset preset);

    // Controls, for tests and screenshots.
    QTabWidget *pages() const { return m_pages; }
    QCheckBox *standardEditingBox() const { return m_standardEditing; }
    QCheckBox *resizeImagesBox() const { return m_resizeImages; }
    QTableWidget *grid() const { return m_grid; }
    TGridPickerDelegate *kindDelegate() const { return m_kindDelegate; }
    TGridPickerDelegate *colourDelegate() const { return m_colourDelegate; }
    QTreeWidget *kindList() const { return m_kindList; }
    QTreeWidget *accountList() const { return m_accountList; }
    QPushButton *kindButton(int which) const { return m_kindButtons.at(which); }
    QPushButton *accountButton(int which) const { return m_accountButtons.at(which); }
    TPictureEditor *symbolEditor() const { return m_symbols; }
    QButtonGroup *unitGroup(int which) const { return m_unitGroups.at(which); }
    QRadioButton *systemCurrencyButton() const { return m_systemCurrency; }
    QLineEdit *currencyEdit() const { return m_currency; }
    QListWidget *pathList() const { return m_pathList; }
    QPushButton *deletePathButton() const { return m_deletePath; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    QWidget *createGeneralPage();
    QWidget *createMeasurementPage();
    QWidget *createEventKindPage();
    QWidget *createSymbolPage();
    QWidget *createAccountPage();
    QWidget *createUnitPage();
    QWidget *createPathPage();
    void addAccessRightsPage();
    void fillControls();
    void readControls();
    void fillKindList();
    void fillAccountList();
    void fillPathList();
    void updateListButtons();
    void standardEditingToggled(bool on);
    void rangeCellChanged(int row, int column);

    TSettings &m_settings;
    SettingsDraft m_draft;
    bool m_filling = false;

    QTabWidget *m_pages = nullptr;
    // General options.
    QComboBox *m_nameSettings = nullptr;
    QComboBox *m_dateSettings = nullptr;
    TNumEdit *m_previewDays = nullptr;
    QCheckBox *m_openLastFiles = nullptr;
    QCheckBox *m_firstSheet = nullptr;
    QCheckBox *m_showHints = nullptr;
    QCheckBox *m_autoSchedules = nullptr;
    QCheckBox *m_schedulesOnStartup = nullptr;
    QCheckBox *m_treeFull = nullptr;
    QCheckBox *m_treeAuto = nullptr;
    QCheckBox *m_resizeImages = nullptr;
    QCheckBox *m_standardEditing = nullptr;
    std::array<TNumEdit *, 3> m_prices{};
    // Measurements.
    QTableWidget *m_grid = nullptr;
    TGridPickerDelegate *m_kindDelegate = nullptr;
    TGridPickerDelegate *m_colourDelegate = nullptr;
    std::array<QCheckBox *, 4> m_checks{};
    // Lists.
    QTreeWidget *m_kindList = nullptr;
    std::array<QPushButton *, 3> m_kindButtons{};
    TPictureEditor *m_symbols = nullptr;
    QTreeWidget *m_accountList = nullptr;
    std::array<QPushButton *, 3> m_accountButtons{};
    // Units.
    std::array<QButtonGroup *, 4> m_unitGroups{};
    QRadioButton *m_systemCurrency = nullptr;
    QRadioButton *m_ownCurrency = nullptr;
    QLineEdit *m_currency = nullptr;
    // Search folders.
    QListWidget *m_pathList = nullptr;
    QPushButton *m_deletePath = nullptr;

    QPushButton *m_save = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};

} // namespace korvane::ui
