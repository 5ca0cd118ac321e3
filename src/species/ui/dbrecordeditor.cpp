/*
 * Edits one species database record in a dialog. The constructor builds a plant or an animal
 * detail panel for the group; Edit fills it and remembers the picture reference, which the picture
 * buttons alone change. On Speichern, check refuses while a grid cell holds no number, and store
 * takes the panel's applied record with the picture reference set into it, for the caller to read
 * through AnimalResult or PlantResult.
 */
#include "species/ui/dbrecordeditor.h"

#include "app/processvalues.h"
#include "app/ui/filedialogs.h"
#include "common/userdialogs.h"
#include "help/helpcontexts.h"
#include "species/dbpicture.h"
#include "species/ui/animaldetails.h"
#include "species/ui/dbpicturepanel.h"
#include "species/ui/plantdetails.h"
#include "storage/carefulsave.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane::ui {

QString TDbRecordEditor::PictureFolder(TSpeciesGroup group) {
    const ProcessValues &values = processValues();
    switch (group) {
    case TSpeciesGroup::Fish:
        return values.FishImageFolder;
    case TSpeciesGroup::Plants:
        return values.PlantImageFolder;
    case TSpeciesGroup::Invertebrates:
        // Invertebrates leave the switch and get the return below it, which also serves any value
        // outside the three cases.
        break;
    }
    return values.InvertImageFolder;
}

TDbRecordEditor::TDbRecordEditor(TSpeciesGroup group, QWidget *parent)
    : TEditDialog(parent), m_group(group) {
    switch (group) {
    case TSpeciesGroup::Fish:
        setWindowTitle(tr("Fishdatenbank bearbeiten"));
        break;
    case TSpeciesGroup::Invertebrates:
        setWindowTitle(tr("Wirbellosen-Datenbank bearbeiten"));
        break;
    case TSpeciesGroup::Plants:
        setWindowTitle(tr("Pflanzendatenbank bearbeiten"));
        break;
    }
    auto *layout = new QVBoxLayout(this);
    // Exactly one of m_plant and m_animal is created and the other stays null; showPicture, check
    // and store choose the panel by which pointer is set.
    if (group == TSpeciesGroup::Plants) {
        m_plant = new TPlantDetails(true, this);
        layout->addWidget(m_plant, 1);
    } else {
        m_animal = new TAnimalDetails(group, true, this);
        layout->addWidget(m_animal, 1);
    }
    auto *pictureButtons = new QHBoxLayout;
    m_loadPicture = new QPushButton(tr("Bild laden"), this);
    m_removePicture = new QPushButton(tr("Bild entfernen"), this);
    m_loadPicture->setAutoDefault(false);
    m_removePicture->setAutoDefault(false);
    pictureButtons->addStretch(1);
    pictureButtons->addWidget(m_loadPicture);
    pictureButtons->addWidget(m_removePicture);
    layout->addLayout(pictureButtons);
    connect(m_loadPicture, &QPushButton::clicked, this, &TDbRecordEditor::loadPicture);
    connect(m_removePicture, &QPushButton::clicked, this, &TDbRecordEditor::removePicture);
    addButtonRow(
        layout, {tr("&Speichern"), tr("&Abbrechen"), tr("&Hilfe")}, [this] { store(); },
        [this] { return check(); });
    setHelpContext(help::Context::SpeciesDatabase);
    resize(794, 560);
}

void TDbRecordEditor::Edit(const TFishDBitem &item) {
    Q_ASSERT(m_animal);
    m_picture = item.Picture;
    m_animal->ShowRecord(item);
}

void TDbRecordEditor::Edit(const TPlantDBitem &item) {
    Q_ASSERT(m_plant);
    m_picture = item.Picture;
    m_plant->ShowRecord(item);
}

void TDbRecordEditor::showPicture() {
    TDbPicturePanel *panel = m_plant ? m_plant->picture() : m_animal->picture();
    // The panel shows whatever path ResolvePicture builds from the reference and the group's
    // folder.
    panel->ShowFile(ResolvePicture(m_picture, PictureFolder(m_group)));
}

void TDbRecordEditor::loadPicture() {
    const QString folder = PictureFolder(m_group);
    const auto choice = FileDialogs::open(this, tr("Bild laden"), folder,
                                          {tr("Alle (*.jpg *.jpeg *.bmp)"), tr("JPG Bild (*.jpg)"),
                                           tr("JPEG Bild (*.jpeg)"), tr("Bitmaps (*.bmp)")});
    if (choice.fileName.isEmpty())
        return;
    // Only the file name becomes the reference: choosing pics/neon.jpg stores neon.jpg and copies
    // the file to folder + neon.jpg, so the folder string has to end with a separator.
    const QString name = QFileInfo(choice.fileName).fileName();
    const QString target = folder + name;
    // A picture of that name in the folder is kept, never overwritten; the
    // record then shows the one that is there.
    if (!QFileInfo::exists(target)) {
        QString error;
        // When the copy fails, the reference and the shown picture stay as they were.
        if (!CopyFileCarefully(choice.fileName, target, &error)) {
            userDialogs().warn(
                tr("Das Bild konnte nicht in den Bilderordner kopiert werden:\n%1").arg(error));
            return;
        }
    }
    m_picture = name;
    showPicture();
}

void TDbRecordEditor::removePicture() {
    m_picture.clear();
    showPicture();
}

bool TDbRecordEditor::check() {
    // The applied record is built here only to learn whether every cell parses; it is discarded
    // and built again in store.
    const bool numbers = m_plant ? m_plant->Applied().has_value() : m_animal->Applied().has_value();
    if (!numbers)
        userDialogs().warn(tr("Bitte tragen Sie bei den Wasserwerten nur Zahlen ein."));
    return numbers;
}

void TDbRecordEditor::store() {
    if (m_plant) {
        m_plantResult = m_plant->Applied();
        // The guard leaves the result empty instead of setting a picture on a missing record.
        if (m_plantResult)
            m_plantResult->Picture = m_picture;
    } else {
        m_animalResult = m_animal->Applied();
        if (m_animalResult)
            m_animalResult->Picture = m_picture;
    }
}

} // namespace korvane::ui
