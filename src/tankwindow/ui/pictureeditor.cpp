#include "tankwindow/ui/pictureeditor.h"

#include "app/ui/filedialogs.h"
#include "app/ui/icons.h"
#include "common/daynumber.h"
#include "common/localeformat.h"
#include "common/userdialogs.h"
#include "document/tankitems.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "tankwindow/ui/dialogrunner.h"
#include "tankwindow/ui/pictureeditdialog.h"
#include "tankwindow/ui/picturefit.h"
#include "tankwindow/ui/picturepreview.h"
#include "tankwindow/ui/picturestrip.h"
#include "tankwindow/ui/zoomform.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane::ui {

namespace {

constexpr int ListWidth = 190;
constexpr int ImageRole = Qt::UserRole;

// The size of a row's thumbnail: as wide as the list less 40 pixels, or
// for a tall picture as high as a strip.
QSize rowThumbnail(const QSize &picture) {
    return ThumbnailSize(picture, ListWidth - 40, StripGeometry::Height);
}

// Rows drawn as their thumbnail, centred, on silver when selected.
class ThumbnailRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        painter->fillRect(option.rect, option.state & QStyle::State_Selected
                                           ? QColor(0xC0, 0xC0, 0xC0)
                                           : option.palette.base().color());
        // The row holds its thumbnail at the size it is drawn.
        const QImage thumbnail = index.data(ImageRole).value<QImage>();
        if (thumbnail.isNull())
            return;
        QRect target(QPoint(0, 0), thumbnail.size());
        target.moveCenter(option.rect.center());
        painter->drawImage(target, thumbnail);
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override {
        const QImage thumbnail = index.data(ImageRole).value<QImage>();
        return {ListWidth - 40, thumbnail.height() + 10};
    }
};

QString orText(const QString &text, const QString &instead) {
    return text.isEmpty() ? instead : text;
}

} // namespace

TPictureEditor::TPictureEditor(QWidget *parent) : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);

    auto *left = new QVBoxLayout;
    m_list = new QListWidget(this);
    m_list->setFixedWidth(ListWidth);
    m_list->setItemDelegate(new ThumbnailRows(m_list));
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    left->addWidget(m_list, 1);
    auto *arrows = new QHBoxLayout;
    m_up = new QToolButton(this);
    m_up->setIcon(programIcon(QStringLiteral("go-up")));
    m_up->setToolTip(tr("Nach oben verschieben"));
    m_down = new QToolButton(this);
    m_down->setIcon(programIcon(QStringLiteral("go-down")));
    m_down->setToolTip(tr("Nach unten verschieben"));
    arrows->addStretch(1);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    arrows->addStretch(1);
    left->addLayout(arrows);
    layout->addLayout(left);

    auto *right = new QVBoxLayout;
    m_preview = new TPicturePreview(this);
    m_preview->setToolTip(tr("Klicken Sie das Bild an, um es vergrößert anzuzeigen"));
    right->addWidget(m_preview, 1);
    auto *data = new QGroupBox(tr("Daten des Bildes:"), this);
    auto *form = new QFormLayout(data);
    const QString captions[] = {tr("Position in der Liste:"), tr("Einfügedatum:"), tr("Name:"),
                                tr("Geladen aus Datei:"), tr("Beschreibung:")};
    for (const QString &caption : captions) {
        auto *value = new QLabel(data);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, value);
        m_details << value;
    }
    right->addWidget(data);
    auto *buttons = new QHBoxLayout;
    m_new = new QPushButton(tr("&Neues Bild"), this);
    m_edit = new QPushButton(tr("&Bild bearbeiten"), this);
    m_delete = new QPushButton(tr("Bild &löschen"), this);
    buttons->addWidget(m_new);
    buttons->addWidget(m_edit);
    buttons->addWidget(m_delete);
    buttons->addStretch(1);
    right->addLayout(buttons);
    layout->addLayout(right, 1);

    connect(m_new, &QPushButton::clicked, this, &TPictureEditor::NewPicture);
    connect(m_edit, &QPushButton::clicked, this, &TPictureEditor::EditPicture);
    connect(m_delete, &QPushButton::clicked, this, &TPictureEditor::DeletePicture);
    connect(m_up, &QToolButton::clicked, this, &TPictureEditor::MoveUp);
    connect(m_down, &QToolButton::clicked, this, &TPictureEditor::MoveDown);
    connect(m_preview, &TPicturePreview::clicked, this, &TPictureEditor::Zoom);
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showSelection(); });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { EditPicture(); });
    FillImageListBox();
}

void TPictureEditor::setPictures(TKVNImageList *pictures) {
    m_pictures = pictures;
    FillImageListBox(-1);
}

void TPictureEditor::clearDetails() {
    for (QLabel *label : m_details)
        label->clear();
    m_preview->setImage(QImage());
    for (QWidget *w : {static_cast<QWidget *>(m_edit), static_cast<QWidget *>(m_delete),
                       static_cast<QWidget *>(m_up), static_cast<QWidget *>(m_down)})
        w->setEnabled(false);
}

void TPictureEditor::FillImageListBox(int select) {
    clearDetails();
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_new->setEnabled(m_pictures != nullptr);
    if (!m_pictures)
        return;
    for (int i = 0; i < m_pictures->Count(); ++i) {
        const TImageItem &picture = m_pictures->Items(i);
        const QSize thumbnail = rowThumbnail(EncodedPictureSize(picture.Jpeg));
        auto *row = new QListWidgetItem(m_list);
        if (!thumbnail.isEmpty())
            row->setData(ImageRole, DecodePicture(picture.Jpeg, thumbnail));
        row->setToolTip(picture.Description);
    }
    if (select < 0)
        select = m_pictures->Count() - 1;
    if (select >= 0 && select < m_list->count())
        m_list->setCurrentRow(select);
    showSelection();
}

int TPictureEditor::currentIndex() const {
    if (!m_pictures)
        return -1;
    const int row = m_list->currentRow();
    return row >= 0 && row < m_pictures->Count() ? row : -1;
}

void TPictureEditor::setCurrentIndex(int index) {
    m_list->setCurrentRow(index);
}

void TPictureEditor::showSelection() {
    const int i = currentIndex();
    if (i < 0) {
        clearDetails();
        return;
    }
    const TImageItem &picture = m_pictures->Items(i);
    m_edit->setEnabled(true);
    m_delete->setEnabled(true);
    m_up->setEnabled(i > 0);
    m_down->setEnabled(i < m_pictures->Count() - 1);
    m_preview->setImage(DecodePicture(picture.Jpeg));
    m_details[0]->setText(QString::number(i + 1) + QStringLiteral(" (") +
                          QString::number(picture.ImageIndex) + QLatin1Char(')'));
    m_details[1]->setText(picture.Date == 0 ? tr("Kein Datum")
                                            : DateTimeText(toDateTime(picture.Date)));
    m_details[2]->setText(orText(picture.Name, tr("Kein Name")));
    m_details[3]->setText(orText(picture.FileName, tr("Kein Name")));
    m_details[4]->setText(orText(picture.Description, tr("Keine Beschreibung")));
}

QStringList TPictureEditor::details() const {
    QStringList texts;
    for (const QLabel *label : m_details)
        texts << label->text();
    return texts;
}

void TPictureEditor::NewPicture() {
    if (!m_pictures)
        return;
    const FileDialogs::Choice choice =
        FileDialogs::open(this, tr("Bild laden"), AppSettings().OpenImageDialogInitialdir,
                          {tr("Alle (*.jpg *.jpeg *.bmp)"), tr("JPEG Image File (*.jpg)"),
                           tr("JPEG Image File (*.jpeg)"), tr("JPEG-Grafikdatei (*.jpg)"),
                           tr("JPEG-Grafikdatei (*.jpeg)"), tr("Bitmaps (*.bmp)")});
    if (choice.fileName.isEmpty())
        return;
    AppSettings().OpenImageDialogInitialdir =
        QFileInfo(choice.fileName).absolutePath() + QLatin1Char('/');

    auto picture = std::make_unique<TImageItem>();
    QString reason;
    try {
        picture->LoadPicture(choice.fileName);
    } catch (const std::exception &error) {
        reason = QString::fromStdString(error.what());
    }
    if (!picture->HasPicture()) {
        // Nothing is added for a file that gives no picture.
        QString text = tr("Das Bild %1 konnte nicht geladen werden.").arg(choice.fileName);
        if (!reason.isEmpty())
            text += QLatin1Char('\n') + reason;
        userDialogs().warn(text);
        return;
    }
    picture->Date = currentDayNumber();
    TPictureEditDialog dialog(*picture, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    if (m_counter)
        picture->ImageIndex = ++m_counter->EventimagesIndex;
    m_pictures->Add(std::move(picture));
    FillImageListBox(-1);
    emit picturesChanged();
}

void TPictureEditor::EditPicture() {
    const int i = currentIndex();
    if (i < 0)
        return;
    TImageItem &picture = m_pictures->Items(i);
    TPictureEditDialog dialog(picture, this);
    if (runDialog(dialog) != QDialog::Accepted)
        return;
    showSelection();
    m_list->item(i)->setToolTip(picture.Description);
    emit picturesChanged();
}

void TPictureEditor::DeletePicture() {
    const int i = currentIndex();
    if (i < 0)
        return;
    if (userDialogs().ask(tr("Soll dieses Bild gelöscht werden?")) != UserDialogs::Answer::Yes)
        return;
    m_pictures->Delete(i);
    FillImageListBox(0);
    emit picturesChanged();
}

void TPictureEditor::MoveUp() {
    const int i = currentIndex();
    if (i <= 0)
        return;
    m_pictures->Move(i, i - 1);
    FillImageListBox(i - 1);
    emit picturesChanged();
}

void TPictureEditor::MoveDown() {
    const int i = currentIndex();
    if (i < 0 || i + 1 >= m_pictures->Count())
        return;
    m_pictures->Move(i, i + 1);
    FillImageListBox(i + 1);
    emit picturesChanged();
}

void TPictureEditor::Zoom() {
    const int i = currentIndex();
    if (i < 0)
        return;
    const QImage image = m_preview->image();
    if (image.isNull())
        return;
    // The panel sits in a modal dialog: its zoom window belongs to that
    // dialog, so that it takes input.
    if (!m_zoom)
        m_zoom = new TZoomForm(window());
    const QRect screenRect(mapToGlobal(QPoint(0, 0)), size());
    m_zoom->ShowPicture(image, screenRect, AppSettings().ResizeImages,
                        ZoomStatusPanels(i, image, m_pictures->Items(i).Date),
                        QSize(width(), height() - 50));
}

} // namespace korvane::ui
