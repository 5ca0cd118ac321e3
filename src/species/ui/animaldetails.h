#pragma once

#include "document/speciesgroup.h"
#include "species/fishdb.h"
#include "species/ui/detailparts.h"

#include <QWidget>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace korvane::ui {

class TDbPicturePanel;
class TDbValueGrid;
class TNumEdit;

// The fields of a fish or invertebrate record: read-only in the browser,
// editable in the record editor.
class TAnimalDetails : public QWidget {
    Q_OBJECT
public:
    TAnimalDetails(TSpeciesGroup group, bool editable, QWidget *parent = nullptr);

    // Fills every field from the record (display units of the settings)
    // and shows its picture.
    void ShowRecord(const TFishDBitem &item);
    // The shown record with the edited fields applied; fields the user did
    // not edit keep their values. Empty when a grid cell is no number.
    std::optional<TFishDBitem> Applied() const;

    TDbPicturePanel *picture() const { return m_picture; }
    TDbValueGrid *grid() const { return m_grid; }
    QLineEdit *latName() const { return m_latName; }
    QLineEdit *comName() const { return m_comName; }
    QComboBox *categoryBox() const { return m_categoryBox; }
    QLineEdit *categoryText() const { return m_categoryText; }
    TNumEdit *lengthField() const { return m_length; }
    TNumEdit *minTankLengthField() const { return m_minTankLength; }
    TNumEdit *diffLevelField() const { return m_diffLevel; }
    QCheckBox *swarmBox() const { return m_swarm; }
    QList<QPlainTextEdit *> texts() const { return m_texts; }

private:
    TSpeciesGroup m_group;
    bool m_editable;
    TFishDBitem m_item;
    ShownTexts m_shown;
    int m_shownCategory = 0;

    QComboBox *m_categoryBox = nullptr;
    QLineEdit *m_categoryText = nullptr;
    QLineEdit *m_latName;
    QLineEdit *m_comName;
    QLineEdit *m_synonym;
    QLineEdit *m_latFam;
    QLineEdit *m_comFam;
    QLineEdit *m_latSubFam;
    QLineEdit *m_comSubFam;
    QList<QPlainTextEdit *> m_texts; // Origin, Social, Sex, Keep, Food, Breed, Comments
    TNumEdit *m_minTankLength;
    TNumEdit *m_length;
    TNumEdit *m_diffLevel;
    QCheckBox *m_top;
    QCheckBox *m_middle;
    QCheckBox *m_bottom;
    QCheckBox *m_swarm;
    QCheckBox *m_pair;
    QCheckBox *m_single;
    TDbValueGrid *m_grid;
    TDbPicturePanel *m_picture;
};

} // namespace korvane::ui
