#include "tankwindow/ui/pictureeditdialog.h"

#include "common/daynumber.h"
#include "common/localeformat.h"
#include "document/tankitems.h"
#include "tankwindow/ui/picturepreview.h"

#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

TPictureEditDialog::TPictureEditDialog(TImageItem &picture, QWidget *parent)
    : TEditDialog(parent), m_picture(picture) {
    setWindowTitle(tr("Bild bearbeiten"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_preview = new TPicturePreview(this);
    m_preview->setMinimumSize(240, 180);
    QImage image;
    if (picture.HasPicture())
        image.loadFromData(picture.Jpeg);
    m_preview->setImage(image);
    row->addWidget(m_preview, 1);

    auto *fields = new QFormLayout;
    m_date = new QDateTimeEdit(this);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(ShortDateFormat(QLocale()) + QLatin1Char(' ') +
                             TimeWithSecondsFormat(QLocale()));
    m_date->setDateTime(toDateTime(picture.Date == 0 ? currentDayNumber() : picture.Date));
    m_offeredDate = m_date->dateTime();
    m_name = new QLineEdit(picture.Name, this);
    m_description = new QPlainTextEdit(picture.Description, this);
    m_description->setTabChangesFocus(true);
    fields->addRow(tr("Einfügedatum:"), m_date);
    fields->addRow(tr("Name des Bildes:"), m_name);
    fields->addRow(tr("Beschreibung:"), m_description);
    row->addLayout(fields, 1);
    layout->addLayout(row, 1);

    addButtonRow(layout, {tr("Speichern"), tr("Abbrechen"), tr("Hilfe")}, [this] { store(); });
    helpButton()->hide();
    resize(620, 300);
}

void TPictureEditDialog::store() {
    if (m_picture.Date == 0 || m_date->dateTime() != m_offeredDate)
        m_picture.Date = toDayNumber(m_date->dateTime());
    m_picture.Name = m_name->text();
    m_picture.Description = m_description->toPlainText();
}

} // namespace korvane::ui
