#include "species/dbpicture.h"

#include "app/processvalues.h"
#include "species/encyclopedia.h"

#include <QFileInfo>

namespace korvane {

QString ResolvePicture(const QString &reference, const QString &pictureFolder) {
    if (reference.isEmpty())
        return {};
    if (reference.contains(QLatin1String("##AQUALEX2##"))) {
        const QString folder = encyclopediaFolders().Pictures;
        if (folder.isEmpty())
            return {};
        // The file name follows the 12 characters of the marker.
        QString name = reference.mid(12, 100).trimmed();
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return folder + name;
    }
    QString name = reference;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return pictureFolder + name;
}

QString PictureFile(const TFishDBitem &item) {
    return ResolvePicture(item.Picture, processValues().FishImageFolder);
}

QString PictureFile(const TinvertDBitem &item) {
    return ResolvePicture(item.Picture, processValues().InvertImageFolder);
}

QString PictureFile(const TPlantDBitem &item) {
    return ResolvePicture(item.Picture, processValues().PlantImageFolder);
}

bool IsDisplayablePicture(const QString &path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    const QString suffix = info.suffix().toUpper();
    return suffix == QLatin1String("JPG") || suffix == QLatin1String("JPEG") ||
           suffix == QLatin1String("BMP");
}

} // namespace korvane
