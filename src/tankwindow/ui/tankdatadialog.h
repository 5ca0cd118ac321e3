#pragma once

#include "app/ui/editdialog.h"
#include "document/tankdata.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace korvane {
class TSettings;
class TTank;
} // namespace korvane

namespace korvane::ui {

class TApplianceList;
class TNumEdit;
class TPictureEditor;

// The volume tool behind "Inhalt berechnen": the content in litres, or
// nothing when the user cancelled it. Until one is installed the button is
// disabled; an empty function removes it again.
using VolumeCalculator = std::function<std::optional<long double>(QWidget *parent)>;
void setVolumeCalculator(VolumeCalculator calculator);

// "Aquarium Daten": edits a copy of the values of a tank (TTankData) on six
// pages: general data, pictures, appointment rules, target water values,
// the five appliance lists and the reverse osmosis unit. Lengths, volumes,
// temperature and hardness are shown in the units of the settings the tank
// uses when the dialog opens. Nothing reaches the document: saving puts the
// fields into the copy, which the caller takes with takeValues(). A field
// left as shown keeps its stored value with all its digits.
class TTankDataDialog : public TEditDialog {
    Q_OBJECT
public:
    enum Page {
        GeneralPage,
        PicturesPage,
        RulesPage,
        TargetsPage,
        AppliancesPage,
        OsmosisPage,
        PageCount
    };

    explicit TTankDataDialog(const TTank &tank, QWidget *parent = nullptr);
    ~TTankDataDialog() override;

    // The values as saved (after the dialog was accepted). The dialog's
    // lists still refer to them: take them when the dialog is done.
    std::unique_ptr<TTankData> takeValues();
    const TTankData &values() const { return *m_data; }

    // "&Werte aus den Einstellungen entnehmen": asks, then fills each kind's
    // column with the range the settings propose, in display units.
    void takeTargetsFromSettings();
    // Checks a cell of the target grids (grid 0: pH to Sauerstoff, 1: Fe to
    // CO2); a cell that is no number is reported and selected again.
    bool checkTargetCell(int grid, int row, int column);

    QTabWidget *pages() const { return m_pages; }
    QLineEdit *nameEdit() const { return m_name; }
    TNumEdit *numberEdit() const { return m_number; }
    QDateTimeEdit *dateEdit() const { return m_date; }
    TNumEdit *widthEdit() const { return m_width; }
    TNumEdit *heightEdit() const { return m_height; }
    TNumEdit *depthEdit() const { return m_depth; }
    TNumEdit *volumeEdit() const { return m_volume; }
    QPushButton *volumeButton() const { return m_volumeButton; }
    QCheckBox *programSettingsBox() const { return m_useAppSettings; }
    TPictureEditor *pictureEditor() const { return m_pictureEditor; }
    TNumEdit *waterchangeEdit() const { return m_waterchange; }
    // The choice groups of the rules: water change, filters, pumps, others.
    QButtonGroup *ruleGroup(int rule) const { return m_rules.at(std::size_t(rule)); }
    QCheckBox *calcSchedulesBox() const { return m_calcSchedules; }
    QTableWidget *targetGrid(int grid) const { return m_grids.at(std::size_t(grid)); }
    QPushButton *targetsFromSettingsButton() const { return m_fromSettings; }
    QTabWidget *appliancePages() const { return m_appliancePages; }
    TApplianceList *applianceList(ApplianceGroup group) const {
        return m_applianceLists.at(std::size_t(group));
    }
    QCheckBox *osmosisBox() const { return m_roAvailable; }
    TNumEdit *osmosisRatioEdit() const { return m_roValue; }
    TNumEdit *osmosisAmountEdit() const { return m_roAmount; }
    QCheckBox *osmosisUsageBox() const { return m_roUsage; }

private:
    QWidget *createGeneralPage();
    QWidget *createRulesPage();
    QWidget *createTargetsPage();
    QWidget *createAppliancesPage();
    QWidget *createOsmosisPage();
    QTableWidget *createTargetGrid(int firstKind, QWidget *parent);
    void showTargets();
    void updateOsmosisControls();
    void calculateVolume();
    bool checkAll();
    void store();

    // A number field with the text it showed when filled.
    struct Shown {
        TNumEdit *edit = nullptr;
        QString text;
        bool edited() const;
    };

    const TSettings &m_settings;
    std::unique_ptr<TTankData> m_data;
    // The volume in litres as last put into the field (by the document or
    // by the volume tool).
    long double m_volumeLitres = 0;
    std::array<QString, TankTargetKindCount * 2> m_shownTargets; // min, max per kind
    QDateTime m_shownDate;
    std::array<Shown, 4> m_shownLengths; // width, height, depth, volume
    QString m_shownRatio;
    QString m_shownAmount;
    bool m_filling = false;

    QTabWidget *m_pages = nullptr;
    QLineEdit *m_name = nullptr;
    TNumEdit *m_number = nullptr;
    QDateTimeEdit *m_date = nullptr;
    TNumEdit *m_width = nullptr;
    TNumEdit *m_height = nullptr;
    TNumEdit *m_depth = nullptr;
    TNumEdit *m_volume = nullptr;
    QPushButton *m_volumeButton = nullptr;
    QCheckBox *m_useAppSettings = nullptr;
    TPictureEditor *m_pictureEditor = nullptr;
    TNumEdit *m_waterchange = nullptr;
    std::array<QButtonGroup *, 4> m_rules{};
    QCheckBox *m_calcSchedules = nullptr;
    std::array<QTableWidget *, 2> m_grids{};
    QPushButton *m_fromSettings = nullptr;
    QTabWidget *m_appliancePages = nullptr;
    std::array<TApplianceList *, ApplianceGroupCount> m_applianceLists{};
    QCheckBox *m_roAvailable = nullptr;
    TNumEdit *m_roValue = nullptr;
    TNumEdit *m_roAmount = nullptr;
    QCheckBox *m_roUsage = nullptr;
};

} // namespace korvane::ui
