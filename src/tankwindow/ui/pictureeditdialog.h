#pragma once

#include "app/ui/editdialog.h"

#include <QDateTime>

class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

namespace korvane {
class TImageItem;
}

namespace korvane::ui {

class TPicturePreview;

// "Bild bearbeiten": the date, name and description of one picture, beside
// the picture itself. "Speichern" stores the three into the picture;
// "Abbrechen" leaves it as it was. A date of 0 is offered as now.
class TPictureEditDialog : public TEditDialog {
    Q_OBJECT
public:
    TPictureEditDialog(TImageItem &picture, QWidget *parent = nullptr);

    QDateTimeEdit *dateEdit() const { return m_date; }
    QLineEdit *nameEdit() const { return m_name; }
    QPlainTextEdit *descriptionEdit() const { return m_description; }
    TPicturePreview *preview() const { return m_preview; }

private:
    void store();

    TImageItem &m_picture;
    // The date as offered: unchanged, the stored value is kept exactly.
    QDateTime m_offeredDate;
    TPicturePreview *m_preview = nullptr;
    QDateTimeEdit *m_date = nullptr;
    QLineEdit *m_name = nullptr;
    QPlainTextEdit *m_description = nullptr;
};

} // namespace korvane::ui
