#pragma once

#include "species/dbsearch.h"
#include "species/ui/speciesrows.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <initializer_list>
#include <utility>

class QGroupBox;
class QPushButton;
class QSettings;
class QTreeWidget;
class QVBoxLayout;

namespace korvane::ui {

class TDbValueGrid;
class TNumEdit;

// What the two search dialogs share: the full-text group with its field
// check boxes, the parameter group's frame and grid, the buttons, the
// default button that follows the group being worked in, and the ending
// that rebuilds the browser's rows and closes the dialog.
class TDbSearchDialog : public QDialog {
    Q_OBJECT
public:
    // The focus follower is a connection to the application; it must not
    // reach this dialog while its base class is being destroyed.
    ~TDbSearchDialog() override;
    QLineEdit *searchText() const { return m_text; }
    const QList<QCheckBox *> &fieldBoxes() const { return m_fields; }
    QPushButton *textSearchButton() const { return m_textSearch; }
    QPushButton *allFieldsButton() const { return m_allFields; }
    QPushButton *noFieldsButton() const { return m_noFields; }
    QPushButton *parameterSearchButton() const { return m_parameterSearch; }
    QPushButton *cancelButton() const { return m_cancel; }
    TDbValueGrid *grid() const { return m_grid; }
    QGroupBox *textGroup() const { return m_textGroup; }
    QGroupBox *parameterGroup() const { return m_parameterGroup; }

protected:
    TDbSearchDialog(QTreeWidget &list, const QString &section, QWidget *parent);

    // Builds the full-text group; the parameter group gets its grid and
    // button below whatever the subclass put into parameterLayout().
    void buildTextGroup(const QStringList &fieldCaptions);
    void buildParameterFoot(const QStringList &gridRows, const QStringList &defaults);
    QVBoxLayout *parameterLayout() const { return m_parameterLayout; }
    // Adds a row of titled groups of check boxes to the parameter group; the
    // boxes are appended to boxes in the order given.
    using CheckGroup = std::pair<QString, QStringList>;
    void addCheckGroups(std::initializer_list<CheckGroup> groups, QList<QCheckBox *> &boxes);

    // The fields chosen for the full-text search.
    template <int N> TextQuery<N> textQuery() const {
        TextQuery<N> query;
        query.text = m_text->text();
        for (int i = 0; i < N && i < m_fields.size(); ++i)
            query.fields[size_t(i)] = m_fields[i]->isChecked();
        return query;
    }
    // The grid's cells as typed.
    template <size_t N> std::array<GridRow, N> gridRows() const;

    // Shows the found rows and closes the dialog.
    void finish(const SearchOutcome &outcome, const NamesAt &names);

    virtual void runTextSearch() = 0;
    virtual void runParameterSearch() = 0;
    // The stored state (besides the field boxes and the search text).
    virtual void restoreState(QSettings &ini) = 0;
    virtual void saveState(QSettings &ini) const = 0;

    void done(int result) override;
    void loadState();

private:
    void followFocus(QWidget *now);

    QTreeWidget &m_list;
    QString m_section;
    QGroupBox *m_textGroup = nullptr;
    QGroupBox *m_parameterGroup = nullptr;
    QVBoxLayout *m_parameterLayout = nullptr;
    QLineEdit *m_text = nullptr;
    QList<QCheckBox *> m_fields;
    QPushButton *m_textSearch = nullptr;
    QPushButton *m_allFields = nullptr;
    QPushButton *m_noFields = nullptr;
    QPushButton *m_parameterSearch = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
    TDbValueGrid *m_grid = nullptr;
};

// "Suchen": the search of the fish and the invertebrate database.
class TFDB_Searchform : public TDbSearchDialog {
    Q_OBJECT
public:
    TFDB_Searchform(const TFishDB &db, QTreeWidget &list, QWidget *parent = nullptr);
    TFDB_Searchform(const TInvertDB &db, QTreeWidget &list, QWidget *parent = nullptr);

    // 0 fish, 1 invertebrates.
    int kind() const { return m_invert ? 1 : 0; }

    QCheckBox *minTankLengthBox() const { return m_criteria[0]; }
    QCheckBox *lengthBox() const { return m_criteria[1]; }
    QCheckBox *diffLevelBox() const { return m_criteria[2]; }
    TNumEdit *fromField(int criterion) const { return m_from[criterion]; }
    TNumEdit *toField(int criterion) const { return m_to[criterion]; }
    // Oben, Mitte, Unten, Schwarm, Paar, Einzel.
    const QList<QCheckBox *> &flagBoxes() const { return m_flags; }

protected:
    void runTextSearch() override;
    void runParameterSearch() override;
    void restoreState(QSettings &ini) override;
    void saveState(QSettings &ini) const override;

private:
    void build();
    NamesAt names() const;

    const TFishDB *m_fish = nullptr;
    const TInvertDB *m_invert = nullptr;
    QList<QCheckBox *> m_criteria;
    QList<TNumEdit *> m_from;
    QList<TNumEdit *> m_to;
    QList<QCheckBox *> m_flags;
};

// "Pflanzensuche".
class TPDB_Searchform : public TDbSearchDialog {
    Q_OBJECT
public:
    TPDB_Searchform(const TPlantDB &db, QTreeWidget &list, QWidget *parent = nullptr);

    // Schwimmpflanze, Solitär, Gruppenpflanze, Hinten, Mitte, Vorn.
    const QList<QCheckBox *> &kindPlaceBoxes() const { return m_kindPlace; }

protected:
    void runTextSearch() override;
    void runParameterSearch() override;
    void restoreState(QSettings &ini) override;
    void saveState(QSettings &ini) const override;

private:
    NamesAt names() const;

    const TPlantDB &m_db;
    QList<QCheckBox *> m_kindPlace;
};

} // namespace korvane::ui
