/*
 * Provides a fixture and data builders for the version 3 conversion tests. The fixture points the
 * process folders at a temporary installation, resets the application settings, fixes today's date
 * and registers user event kinds. Its destructor undoes these steps in reverse. The static
 * builders return plain TOldTank and TOldItem values that a test may change before writing them
 * with writeOldFile() or converting them with convertFile(). The mapping files written by
 * writeMappingFiles() are meant to agree with mappings().
 */
#pragma once

// A crafted version 3 aquarium for the conversion tests: a fish, a plant,
// an invertebrate and three events, program settings with the standard
// user event kinds and three own ones, and a fixed "today".

#include "app/processvalues.h"
#include "common/daynumber.h"
#include "document/tankitems.h"
#include "legacy/oldmappings.h"
#include "legacy/oldtank.h"
#include "legacy/oldtankconversion.h"
#include "settings/appsettings.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "support/version3writer.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

namespace korvane::test {

// Day numbers computed without the program's date helpers, whose statics
// may not exist yet while these are initialised.
inline double dayOf(int year, int month, int day) {
    // Counts days from 30 December 1899, so dayOf(1899, 12, 31) is 1 and dayOf(1900, 1, 1) is 2.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(QDate(year, month, day)));
}
// The same date that the fixture passes to setTodayOverride().
inline const double Today = dayOf(2026, 12, 15);
inline const double SetUpDate = dayOf(2003, 4, 12);
inline const double BatchDate = dayOf(2003, 5, 1);
inline const double EventDay = dayOf(2004, 8, 9);

inline QByteArray pictureBytes(QColor colour) {
    // An 8 by 6 picture of a single colour, saved as JPEG with quality 90; using a different
    // colour per record gives the tank, the fish and the water change distinct picture bytes.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// Only kinds 0 and 12 get a real caption, and the CLI test looks for these in the events output;
// every other kind is named by its number, e.g. 5 gives "Art 5".
inline QString standardCaption(int kind) {
    switch (kind) {
    case 0:
        return QStringLiteral("Wasserwechsel");
    case 12:
        return QStringLiteral("Verkauft");
    default:
        return QStringLiteral("Art %1").arg(kind);
    }
}

class OldConversionTest : public ::testing::Test {
protected:
    // installation is declared before m_previous and so already exists when the body uses its
    // folder; the process values copied into m_previous are restored by the destructor.
    OldConversionTest() : m_previous(processValues()) {
        processValues().ProgramFolder = installation.folder();
        processValues().DataFolder = installation.folder() + QStringLiteral("data/");
        // Runs before the event kinds are added, so the kinds below end up in the settings that
        // tests use.
        resetAppSettings();
        setTodayOverride(QDate(2026, 12, 15));
        TUsereventlist &kinds = *AppSettings().ESettings;
        // Adds one kind for each standard id from 0 to LastStandardEventKind, with an image index
        // equal to the id; only the sale kind takes a value.
        for (int id = 0; id <= LastStandardEventKind; ++id) {
            TUsereventItem &kind = kinds.Add();
            kind.EventIndex = id;
            kind.Caption = standardCaption(id);
            kind.EventImageIndex = id;
            kind.HasValue = id == EventSale;
        }
        // The three own kinds; 17 and 18 are where mappings() and the events mapping file send own
        // events 6 and 7.
        for (auto [id, caption] : {std::pair{17, "Düngung"}, {18, "Notiz"}, {19, "Dünger"}}) {
            TUsereventItem &kind = kinds.Add();
            kind.EventIndex = id;
            kind.Caption = QString::fromUtf8(caption);
            kind.EventImageIndex = 16;
        }
    }
    ~OldConversionTest() override {
        // Reverses the constructor: the date override is cleared, the saved folders come back and
        // the settings are reset.
        setTodayOverride(QDate());
        processValues() = m_previous;
        resetAppSettings();
    }

public:
    // No account for any category; own events 6 and 7 go to the kinds 17
    // and 18.
    static OldMappings mappings() {
        // Must agree with the lines of writeMappingFiles(), which map the sixth and seventh own
        // events to 17 and 18.
        OldMappings maps;
        maps.Accounts = QList<int>(OldAccountTableSize, OldAccountUnset);
        maps.OwnEvents = QList<int>(OldOwnEventCount, -1);
        maps.OwnEvents[5] = 17;
        maps.OwnEvents[6] = 18;
        return maps;
    }

    static TOldTank minimalOldTank() {
        TOldTank old;
        // Header and Version both say 45; the tests show that a header saying 46 is refused as too
        // new.
        old.Header = QStringLiteral("KV45");
        old.Version = 45;
        old.Name = QStringLiteral("Becken");
        old.Date = SetUpDate;
        return old;
    }

    static TOldItem oldEvent() {
        TOldItem item;
        // Items carry their own tag and version, which are separate from the tank's.
        item.Tag = QStringLiteral("IT45");
        item.Version = 45;
        item.Kind = static_cast<std::uint8_t>(OldItemKind::Event);
        item.Date = EventDay;
        return item;
    }

    static TOldItem oldSpecies(OldItemKind kind) {
        TOldItem item;
        item.Tag = QStringLiteral("IT45");
        item.Version = 45;
        item.Kind = static_cast<std::uint8_t>(kind);
        // Every species record gets BatchDate, while events get EventDay from oldEvent().
        item.Date = BatchDate;
        return item;
    }

    static TOldTank craftedOldTank() {
        TOldTank old = minimalOldTank();
        old.Name = QStringLiteral("Wohnzimmer");
        old.Number = 7;
        old.Volume = 240.5f;
        old.Width = 120;
        old.Height = 50.2f;
        old.Depth = 40;
        old.Notes = QStringLiteral("Eingefahren im Mai");
        old.OsmosisAvailable = true;
        old.OsmosisWasteFactor = 3;
        old.WaterChangeInterval = 10;
        old.HasWaterRanges = true;
        old.WaterRanges = {6.5f, 7.5f, 24, 26, 4, 8, 6, 12, 9, 9, 9, 9, 9, 9, 9, 9};
        // 102 choice bytes with the first, the third and the two at indexes 99 and 100 set.
        old.StatsChoices = QByteArray(102, '\0');
        old.StatsChoices[0] = 1;
        old.StatsChoices[2] = 1;
        old.StatsChoices[99] = 1;
        old.StatsChoices[100] = 1;
        old.HasPicture = true;
        old.Picture = pictureBytes(Qt::blue);

        TOldItem fish = oldSpecies(OldItemKind::Fish);
        fish.LatName = QStringLiteral("Poecilia reticulata");
        fish.ComName = QStringLiteral("Guppy");
        fish.LatFam = QStringLiteral("Poeciliidae");
        fish.ComFam = QStringLiteral("Lebendgebärende Zahnkarpfen");
        fish.Origin = QStringLiteral("Südamerika");
        fish.Sex = QStringLiteral("Gonopodium");
        fish.Food = QStringLiteral("Flocken");
        fish.Breeding = QStringLiteral("lebendgebärend");
        fish.Social = QStringLiteral("friedlich");
        fish.Keeping = QStringLiteral("dicht bepflanzt");
        fish.Particulars = QStringLiteral("Besonderheit");
        fish.MinTankLength = 60;
        fish.MinTankHeight = 30;
        fish.Difficulty = 2;
        fish.Top = true;
        fish.Bottom = true;
        fish.Shoal = true;
        fish.KeepRanges = {6.8f, 7.8f, 22, 26, 5, 10, 10, 20};
        fish.BreedRanges = {6.5f, 7, 25, 28, 2, 6, 5, 10};
        // 100 link slots with only the first and the last filled, the last one without an address.
        fish.Links = QList<TOldLink>(100);
        fish.Links[0] = {QStringLiteral("Steckbrief"), QStringLiteral("http://example.org/guppy")};
        fish.Links[99] = {QStringLiteral("letzter"), QString()};
        fish.Literature = QList<TOldLink>(100);
        fish.Literature[1] = {QStringLiteral("Atlas"), QStringLiteral("Band 1, S. 12")};
        fish.HasPicture = true;
        fish.Picture = pictureBytes(Qt::red);
        fish.BatchOrigin = QStringLiteral("Zoohandlung");
        fish.Males = 3;
        fish.Females = 5;
        fish.Juveniles = 12;
        fish.MalePrice = 2.5f;
        fish.FemalePrice = 3.1f;
        fish.JuvenilePrice = 0.9f;
        fish.MaleLength = 3;
        fish.FemaleLength = 5.5f;
        fish.JuvenileLength = 1.2f;
        fish.Age = 4;
        fish.BreedingStatus = {true, false, true, true};
        old.Items << fish;

        TOldItem plant = oldSpecies(OldItemKind::Plant);
        plant.LatName = QStringLiteral("Cryptocoryne wendtii");
        plant.ComName = QStringLiteral("Wendts Wasserkelch");
        plant.Keeping = QStringLiteral("hell");
        // The plant also gets Social, Top and Shoal, which the fish uses as well.
        plant.Social = QStringLiteral("sollte fehlen");
        plant.PlantKind = 2;
        plant.PlantPlace = 2;
        plant.Top = true;
        plant.Shoal = true;
        plant.Males = 10;
        plant.MalePrice = 1.95f;
        plant.MaleLength = 25;
        plant.Age = 2;
        old.Items << plant;

        TOldItem shrimp = oldSpecies(OldItemKind::Invertebrate);
        shrimp.LatName = QStringLiteral("Neocaridina davidi");
        shrimp.ComName = QStringLiteral("Rote Garnele");
        shrimp.Social = QStringLiteral("Gruppe");
        shrimp.Pairs = true;
        shrimp.Single = true;
        shrimp.BreedingStatus = {false, false, true, false};
        shrimp.Males = 4;
        shrimp.Females = 6;
        old.Items << shrimp;

        // A record of a kind the conversion does not know.
        TOldItem other = oldSpecies(OldItemKind::Fish);
        other.Kind = 2;
        other.LatName = QStringLiteral("unbekannt");
        old.Items << other;

        TOldItem change = oldEvent();
        // 0.75 of a day puts the water change at 18:00, the time the CLI test expects.
        change.Date = EventDay + 0.75;
        change.EventName = QStringLiteral("Wasserwechsel");
        change.EventRemark = QStringLiteral("trüb");
        change.Values[0] = 7.2f;
        change.Values[1] = 25.4f;
        // Value 99 together with ValueCount 100 fills the last slot as well as the first two.
        change.Values[99] = 1.5f;
        change.ValueCount = 100;
        change.WaterChange = true;
        change.WaterAmount = 80;
        change.OsmosisWater = 20;
        change.HasPicture = true;
        change.Picture = pictureBytes(Qt::green);
        old.Items << change;

        TOldItem sale = oldEvent();
        sale.LatName = QStringLiteral("Poecilia reticulata");
        sale.ComName = QStringLiteral("Guppy");
        sale.Sold = true;
        // 15.75 comes back as Soldamount in the dump of the CLI test.
        sale.SaleAmount = 15.75;
        old.Items << sale;

        TOldItem own = oldEvent();
        // Indexes 5 and 6 are own events 6 and 7, which mappings() sends to kinds 17 and 18; the
        // amount text uses a decimal comma.
        own.OwnEvents[5] = {true, QStringLiteral("2,5")};
        own.OwnEvents[6] = {true, QStringLiteral("Eisen nachgelegt")};
        old.Items << own;

        // Amounts are stored as text with a decimal comma, and the second cost is the negative of
        // the first; the category texts are 0 and 1.
        old.Costs << TOldCost{QString(), QStringLiteral("03.02.2004"), QStringLiteral("Futter"),
                              QStringLiteral("12,50"), QStringLiteral("0")}
                  << TOldCost{QString(), QStringLiteral("04.02.2004"), QStringLiteral("Verkauf"),
                              QStringLiteral("-12,50"), QStringLiteral("1")};
        // Both appointments have kinds below ten, which the reader keeps; the caption of the
        // second one, Urlaub, appears in the CLI dump.
        old.Appointments << TOldAppointment{QStringLiteral("APPT 1"),
                                            2,
                                            QStringLiteral("Filter"),
                                            0,
                                            toDayNumber(QDate(2005, 6, 1)),
                                            0,
                                            14,
                                            QStringLiteral("Wohnzimmer")}
                         << TOldAppointment{QStringLiteral("APPT 1"),
                                            1,
                                            QStringLiteral("Urlaub"),
                                            0,
                                            toDayNumber(QDate(2005, 7, 1)),
                                            0,
                                            0,
                                            QStringLiteral("Wohnzimmer")};
        return old;
    }

protected:
    // The mapping files of mappings(), in the program folder or in a
    // folder of the installation ("v3/").
    void writeMappingFiles(const QString &folder = QString()) const {
        // The accounts file is empty; the events file has eleven lines, with the sixth and seventh
        // being 17 and 18 as in mappings().
        installation.writeFile(folder + QStringLiteral("oldacc.dat"), QByteArray());
        installation.writeFile(folder + QStringLiteral("oldevnt.dat"),
                               "-1\n-1\n-1\n-1\n-1\n17\n18\n-1\n-1\n-1\n-1\n");
    }

    // Writes the old aquarium as a version 3 file into the installation.
    QString writeOldFile(const TOldTank &old,
                         const QString &name = QStringLiteral("alt.kvn")) const {
        const QString file = installation.path(name);
        // WithItemCount is applied before writing, so the item count in the file matches Items.
        writeFileBytes(file, WriteVersion3Tank(WithItemCount(old)));
        return file;
    }

    // Writes the old aquarium and the mapping files and converts the file.
    void convertFile(const TOldTank &old, TTank &tank) {
        // The mapping files are written to the program folder, and the same paths are passed to
        // ConvertOldTankFile.
        writeMappingFiles();
        // A failed ASSERT_TRUE only leaves this helper, so the calling test keeps running unless
        // it checks for a fatal failure.
        ASSERT_TRUE(ConvertOldTankFile(tank, writeOldFile(old), installation.path("oldacc.dat"),
                                       installation.path("oldevnt.dat")))
            << dialogs.texts().join(u'\n').toStdString();
        // A successful conversion must not have produced any dialog text either.
        EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();
    }

    TempInstallation installation;
    // Collects the dialog texts that texts() returns, so they can be checked and printed with
    // failures.
    FakeUserDialogs dialogs;

private:
    ProcessValues m_previous;
};

} // namespace korvane::test
