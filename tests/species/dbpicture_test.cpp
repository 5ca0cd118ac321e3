#include "app/processvalues.h"
#include "platform/registry.h"
#include "species/dbpicture.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

const QString encyclopediaKey =
    QStringLiteral("\\Software\\Echte Software\\SETUP\\Zierfischlexikon");

// Writes the encyclopedia's registry entry for the lifetime of the object.
class EncyclopediaEntry {
public:
    EncyclopediaEntry(const QString &pictures, const QString &installation) {
        platform::Registry registry(platform::Registry::Root::CurrentUser);
        EXPECT_TRUE(registry.openKey(encyclopediaKey, true));
        if (!pictures.isNull())
            registry.writeString("Bildverzeichnis", pictures);
        if (!installation.isNull())
            registry.writeString("Installationsverzeichnis", installation);
    }
    ~EncyclopediaEntry() {
        platform::Registry(platform::Registry::Root::CurrentUser).deleteKey(encyclopediaKey);
    }
};

void usePictureFolders(const test::TempInstallation &inst) {
    processValues().FishImageFolder = inst.path("fishimg/");
    processValues().PlantImageFolder = inst.path("plantimg/");
    processValues().InvertImageFolder = inst.path("invertimg/");
}

} // namespace

TEST(SpeciesPicture, ReferencesResolveIntoTheDatabasesPictureFolder) {
    test::TempInstallation inst;
    usePictureFolders(inst);
    TFishDBitem fish;
    TinvertDBitem invert;
    TPlantDBitem plant;
    fish.Picture = invert.Picture = plant.Picture = "a1.jpg";
    EXPECT_EQ(PictureFile(fish), inst.path("fishimg/a1.jpg"));
    EXPECT_EQ(PictureFile(invert), inst.path("invertimg/a1.jpg"));
    EXPECT_EQ(PictureFile(plant), inst.path("plantimg/a1.jpg"));
    fish.Picture.clear();
    EXPECT_EQ(PictureFile(fish), QString());
}

TEST(SpeciesPicture, EncyclopediaReferencesNeedBothRegistryValues) {
    test::TempInstallation inst;
    usePictureFolders(inst);
    const QString reference = "##AQUALEX2##  guppy 01.jpg  ";
    EXPECT_EQ(ResolvePicture(reference, inst.path("fishimg/")), QString());
    {
        EncyclopediaEntry entry("/media/lexikon/bilder", "");
        EXPECT_EQ(ResolvePicture(reference, inst.path("fishimg/")), QString());
    }
    {
        EncyclopediaEntry entry("/media/lexikon/bilder/", "/opt/lexikon");
        EXPECT_EQ(ResolvePicture(reference, inst.path("fishimg/")),
                  "/media/lexikon/bilder/Zierfischlexikon/large/guppy 01.jpg");
        TinvertDBitem invert;
        invert.Picture = reference;
        EXPECT_EQ(PictureFile(invert), "/media/lexikon/bilder/Zierfischlexikon/large/guppy 01.jpg");
    }
}

TEST(SpeciesPicture, OnlyExistingJpegAndBitmapFilesAreShown) {
    test::TempInstallation inst;
    for (const char *name : {"a.JPG", "b.jpeg", "c.Bmp", "d.png", "e"})
        inst.writeFile(QStringLiteral("fishimg/") + name, "x");
    struct Case {
        const char *name;
        bool shown;
    };
    const Case cases[] = {{"a.JPG", true},  {"b.jpeg", true}, {"c.Bmp", true},
                          {"d.png", false}, {"e", false},     {"missing.jpg", false}};
    for (const auto &c : cases)
        EXPECT_EQ(IsDisplayablePicture(inst.path(QStringLiteral("fishimg/") + c.name)), c.shown)
            << c.name;
    EXPECT_FALSE(IsDisplayablePicture(inst.path("fishimg")));
    EXPECT_FALSE(IsDisplayablePicture(QString()));
}
