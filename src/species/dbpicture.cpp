#include "species/dbpicture.h"

#include "app/processvalues.h"
#include "platform/registry.h"

#include <QFileInfo>

namespace korvane {

QString EncyclopediaPictureFolder() {
    platform::Registry registry(platform::Registry::Root::CurrentUser);
    if (!registry.openKey(QStringLiteral("\\Software\\Echte Software\\SETUP\\Zierfischlexikon"),
                          false))
        return {};
    const QString pictures =
        registry.readString(QStringLiteral("Bildverzeichnis")).value_or(QString());
    const QString installation =
        registry.readString(QStringLiteral("Installationsverzeichnis")).value_or(QString());
    if (pictures.isEmpty() || installation.isEmpty())
        return {};
    return pictures;
}

QString ResolvePicture(const QString &reference, const QString &pictureFolder) {
    if (reference.isEmpty())
        return {};
    if (reference.contains(QLatin1String("##AQUALEX2##"))) {
        QString folder = EncyclopediaPictureFolder();
        if (folder.isEmpty())
            return {};
        while (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
            folder.chop(1);
        // The file name follows the 12 characters of the marker.
        QString name = reference.mid(12, 100).trimmed();
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return folder + QStringLiteral("/Zierfischlexikon/large/") + name;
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
