#pragma once

#include "app/ui/editdialog.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace korvane {
class TKVNImageList;
class TUsereventItem;
} // namespace korvane

namespace korvane::ui {

// "Benutzerereignis": edits one user event kind of the settings dialog. The
// symbol list shows the standard symbols followed by the dialog's own
// pictures; "Speichern" writes the fields into the kind.
class TEventKindForm : public TEditDialog {
    Q_OBJECT
public:
    TEventKindForm(TUsereventItem &kind, const TKVNImageList &symbols, QWidget *parent = nullptr);

    QLineEdit *captionEdit() const { return m_caption; }
    QLineEdit *shortCaptionEdit() const { return m_shortCaption; }
    QLineEdit *unitEdit() const { return m_unit; }
    QCheckBox *hasValueBox() const { return m_hasValue; }
    QCheckBox *showInStatsBox() const { return m_showInStats; }
    QListWidget *symbolList() const { return m_symbols; }

private:
    void store();

    TUsereventItem &m_kind;
    const TKVNImageList &m_pictures;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_shortCaption = nullptr;
    QLineEdit *m_unit = nullptr;
    QCheckBox *m_hasValue = nullptr;
    QCheckBox *m_showInStats = nullptr;
    QListWidget *m_symbols = nullptr;
};

} // namespace korvane::ui
