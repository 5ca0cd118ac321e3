#pragma once

#include "species/plantdb.h"
#include "species/ui/detailparts.h"

#include <QWidget>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace korvane::ui {

class TDbPicturePanel;
class TDbValueGrid;

// The fields of a plant record: read-only in the browser (with symbols for
// the cichlid suitability, culture, kind and place), editable in the record
// editor (with check boxes instead of the first two symbols).
class TPlantDetails : public QWidget {
    Q_OBJECT
public:
    TPlantDetails(bool editable, QWidget *parent = nullptr);

    void ShowRecord(const TPlantDBitem &item);
    // The shown record with the edited fields applied; empty when a grid
    // cell is no number.
    std::optional<TPlantDBitem> Applied() const;

    TDbPicturePanel *picture() const { return m_picture; }
    TDbValueGrid *grid() const { return m_grid; }
    QButtonGroup *kindGroup() const { return m_kind; }
    QButtonGroup *placeGroup() const { return m_place; }
    QLineEdit *latName() const { return m_latName; }
    QList<QLabel *> symbols() const { return m_symbols; }

private:
    void restoreRadioGroups();

    bool m_editable;
    TPlantDBitem m_item;
    ShownTexts m_shown;

    QLineEdit *m_latName;
    QLineEdit *m_comName;
    QLineEdit *m_height;
    QLineEdit *m_dennerleNr;
    QList<QPlainTextEdit *> m_texts; // Origin, Features, Growth, Propagation, Culture, Comments
    QButtonGroup *m_kind;
    QButtonGroup *m_place;
    QCheckBox *m_cichlid = nullptr;
    QCheckBox *m_emers = nullptr;
    QList<QLabel *> m_symbols; // cichlid, culture, kind, place
    TDbValueGrid *m_grid;
    TDbPicturePanel *m_picture;
};

} // namespace korvane::ui
