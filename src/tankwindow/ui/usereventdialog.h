#pragma once

#include "app/ui/editdialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QLineEdit;

namespace korvane {
class TTank;
class TUsereventItem;
} // namespace korvane

namespace korvane::ui {

class TNumEdit;

// "Ereignisse": edits one user event item of an event. The kinds of the
// document's settings are listed with their symbols; the boxes on the right
// follow the chosen kind (water change, the three cleanings, species data
// with the sale amount, the value) and a remark is always there. An item
// whose kind is gone keeps its own caption until the user picks a kind and
// agrees to change it.
class TUserEventDialog : public TEditDialog {
    Q_OBJECT
public:
    TUserEventDialog(TTank &tank, TUsereventItem &item, QWidget *parent = nullptr);

    QListWidget *kindList() const { return m_kinds; }
    QLabel *captionLabel() const { return m_caption; }
    QGroupBox *waterBox() const { return m_waterBox; }
    QGroupBox *applianceBox() const { return m_applianceBox; }
    QGroupBox *speciesBox() const { return m_speciesBox; }
    QGroupBox *valueBox() const { return m_valueBox; }
    TNumEdit *waterEdit() const { return m_water; }
    TNumEdit *roWaterEdit() const { return m_roWater; }
    TNumEdit *valueEdit() const { return m_value; }
    TNumEdit *soldEdit() const { return m_sold; }
    QComboBox *applianceChoice() const { return m_appliance; }
    QLineEdit *latinEdit() const { return m_latin; }
    QLineEdit *commonEdit() const { return m_common; }
    QPlainTextEdit *commentEdit() const { return m_comment; }

private:
    void kindChosen(int row);
    void showKind(int row);
    void store();

    TTank &m_tank;
    TUsereventItem &m_item;
    // The item's kind is not in the settings (and the user has not picked
    // another one yet).
    bool m_kindGone = false;
    bool m_showing = false;
    int m_row = 0;
    QListWidget *m_kinds = nullptr;
    QLabel *m_caption = nullptr;
    QGroupBox *m_waterBox = nullptr;
    QGroupBox *m_applianceBox = nullptr;
    QGroupBox *m_speciesBox = nullptr;
    QGroupBox *m_valueBox = nullptr;
    TNumEdit *m_water = nullptr;
    TNumEdit *m_roWater = nullptr;
    TNumEdit *m_value = nullptr;
    TNumEdit *m_sold = nullptr;
    QLabel *m_valueUnit = nullptr;
    QLabel *m_soldLabel = nullptr;
    QLabel *m_soldUnit = nullptr;
    QComboBox *m_appliance = nullptr;
    QLineEdit *m_latin = nullptr;
    QLineEdit *m_common = nullptr;
    QPlainTextEdit *m_comment = nullptr;
    // The texts shown at opening: an amount left alone is stored unchanged.
    QString m_waterShown;
    QString m_roWaterShown;
    QString m_valueShown;
    QString m_soldShown;
};

} // namespace korvane::ui
