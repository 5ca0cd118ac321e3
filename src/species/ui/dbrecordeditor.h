#pragma once

#include "app/ui/editdialog.h"
#include "document/speciesgroup.h"
#include "species/fishdb.h"
#include "species/plantdb.h"

#include <optional>

class QPushButton;

namespace korvane::ui {

class TAnimalDetails;
class TPlantDetails;

// The record editor of the species databases: the browser's fields made
// editable, with "Bild laden" and "Bild entfernen" for the picture. The
// record handed in is changed only by the caller, with the result read
// after "&Speichern".
class TDbRecordEditor : public TEditDialog {
    Q_OBJECT
public:
    TDbRecordEditor(TSpeciesGroup group, QWidget *parent = nullptr);

    // Fish and invertebrates.
    void Edit(const TFishDBitem &item);
    std::optional<TFishDBitem> AnimalResult() const { return m_animalResult; }
    // Plants.
    void Edit(const TPlantDBitem &item);
    std::optional<TPlantDBitem> PlantResult() const { return m_plantResult; }

    TAnimalDetails *animalDetails() const { return m_animal; }
    TPlantDetails *plantDetails() const { return m_plant; }
    QPushButton *loadPictureButton() const { return m_loadPicture; }
    QPushButton *removePictureButton() const { return m_removePicture; }
    // The picture reference the record gets when saved.
    QString pictureReference() const { return m_picture; }

    // The folder of the group's pictures.
    static QString PictureFolder(TSpeciesGroup group);

private:
    void loadPicture();
    void removePicture();
    void showPicture();
    bool check();
    void store();

    TSpeciesGroup m_group;
    TAnimalDetails *m_animal = nullptr;
    TPlantDetails *m_plant = nullptr;
    QPushButton *m_loadPicture;
    QPushButton *m_removePicture;
    QString m_picture;
    std::optional<TFishDBitem> m_animalResult;
    std::optional<TPlantDBitem> m_plantResult;
};

class TFDB_Editform : public TDbRecordEditor {
    Q_OBJECT
public:
    explicit TFDB_Editform(QWidget *parent = nullptr)
        : TDbRecordEditor(TSpeciesGroup::Fish, parent) {}
};

class TIDB_Editform : public TDbRecordEditor {
    Q_OBJECT
public:
    explicit TIDB_Editform(QWidget *parent = nullptr)
        : TDbRecordEditor(TSpeciesGroup::Invertebrates, parent) {}
};

class TPDB_Editform : public TDbRecordEditor {
    Q_OBJECT
public:
    explicit TPDB_Editform(QWidget *parent = nullptr)
        : TDbRecordEditor(TSpeciesGroup::Plants, parent) {}
};

} // namespace korvane::ui
