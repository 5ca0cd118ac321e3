#pragma once

#include "tankwindow/ui/zoomform.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace korvane {
class TKVNImageList;
class TSettings;
} // namespace korvane

namespace korvane::ui {

class TPicturePreview;

// The picture editor panel that edit dialogs embed: the list of an owner's
// pictures as thumbnails, a large preview of the selected one with its
// data, and the buttons to add, edit, delete and reorder pictures.
//
// The panel edits the list it is given and nothing else: the dialog that
// embeds it owns a working copy of the owner's pictures and puts it back on
// OK. New pictures come from the file dialog ("Bild laden") and are shown
// in "Bild bearbeiten" (run through runDialog) before they are added; a file
// that cannot be read is reported and adds nothing.
class TPictureEditor : public QWidget {
    Q_OBJECT
public:
    explicit TPictureEditor(QWidget *parent = nullptr);

    // The list to edit (not owned; it must outlive the panel or be replaced
    // first). Shows it with the last picture selected.
    void setPictures(TKVNImageList *pictures);
    TKVNImageList *pictures() const { return m_pictures; }
    // New pictures take the next number of this settings' event symbol
    // counter (the settings dialog's symbol list); nullptr: no numbering.
    void setNumbering(TSettings *counter) { m_counter = counter; }

    // Rebuilds the rows from the list and selects row select (-1: the last
    // row) when it exists.
    void FillImageListBox(int select = -1);
    // Position of the selected picture, -1 when none.
    int currentIndex() const;
    void setCurrentIndex(int index);

    // The commands of the buttons.
    void NewPicture();
    void EditPicture();
    void DeletePicture();
    void MoveUp();
    void MoveDown();
    // Opens the selected picture large over the panel.
    void Zoom();

    QListWidget *list() const { return m_list; }
    TPicturePreview *preview() const { return m_preview; }
    QPushButton *newButton() const { return m_new; }
    QPushButton *editButton() const { return m_edit; }
    QPushButton *deleteButton() const { return m_delete; }
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }
    // The texts of "Daten des Bildes:" in order: position, date, name,
    // file, description.
    QStringList details() const;
    TZoomForm *zoomForm() const { return m_zoom; }

signals:
    // The list was changed by the panel.
    void picturesChanged();

private:
    void showSelection();
    void clearDetails();

    TKVNImageList *m_pictures = nullptr;
    TSettings *m_counter = nullptr;

    QListWidget *m_list = nullptr;
    TPicturePreview *m_preview = nullptr;
    QList<QLabel *> m_details;
    QPushButton *m_new = nullptr;
    QPushButton *m_edit = nullptr;
    QPushButton *m_delete = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    QPointer<TZoomForm> m_zoom;
};

} // namespace korvane::ui
