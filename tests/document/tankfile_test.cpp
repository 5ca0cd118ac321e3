/*
 * Tests how tank documents (TTank) and species records (TFPIItem) are written to and read from
 * files, in the native tree form and as XML. fillDocument and fillSpecies give every field a value
 * other than its creation value, and expectSameDocument compares two documents field by field. The
 * TankFiles fixture builds paths in the installation folder, the backup path in the data folder,
 * reads the save log and lists copies left next to a target. FailingReadTest and
 * SetVersion3Converter install process-wide hooks, so each one is cleared again before its test
 * ends.
 */
#include "common/windows1252.h"
#include "document/version3.h"
#include "documenttesting.h"
#include "storage/bexattributes.h"
#include "storage/bexxml.h"
#include "support/failingdevice.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace korvane::test {
namespace {

// A picture that JPEG cannot squeeze much, so the file grows large.
QByteArray noisyJpeg(int size) {
    // Every pixel gets its own random colour, so JPEG finds little to compress. The fixed seed 7
    // gives the same bytes on every run; at 400 pixels a side that is 160000 random pixels.
    QImage image(size, size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, random.generate());
    // The encoder writes into the QByteArray through a QBuffer opened for writing; quality 95
    // keeps the output large.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    return bytes;
}

// Appends a picture to the list and fills each of its fields; the returned reference allows
// further changes. Event symbol lists pass index 101, while other lists keep 0.
TImageItem &addPicture(TKVNImageList &list, const QString &name, QColor colour, int index = 0) {
    TImageItem &picture = list.Add();
    picture.Date = 45001.25;
    picture.Name = name;
    picture.FileName = "/bilder/" + name + ".jpg";
    picture.Description = "Beschreibung " + name;
    picture.ImageIndex = index;
    picture.Jpeg = jpegBytes(colour);
    return picture;
}

// Fills a species record with text containing umlauts and with set flags and numbers, so that a
// lost field or a wrong text encoding shows up when the round trip is compared.
void fillSpecies(TFPIItem &s, const QString &name, int kind) {
    s.Kind = kind;
    s.LatName = name + " latinus";
    s.ComName = name + " Bärbling";
    s.LatFam = "Cyprinidae";
    s.ComFam = "Karpfenfische";
    s.DbKind = "FDB";
    s.ContriFName = "Anna";
    s.ContriLName = "Öhler";
    s.ContriCity = "Köln";
    s.ContriEmail = "anna@example.org";
    // Chained assignment: all four flags become true.
    s.wrTOP = s.kpPAIR = s.pkGROUP = s.ppFRONT = true;
    s.MinTankLength = 80;
    s.MinTankHeight = 40;
    s.DiffLevel = 2;
    s.SpeciesLength = 4.5f;
    s.Origin = "Südostasien";
    s.Sex = "Weibchen fülliger";
    s.Food = "Flocken";
    s.Breed = "Freilaicher";
    s.Social = "friedlich";
    s.Keep = "Gruppe ab 10";
    // The CRLF line break has to survive storage, because SpeciesFiles compares the re-imported
    // record with ==.
    s.Comments = "Zeile 1\r\nZeile 2";
    // Only the first slot of each link and literature table and a few slots of the value ranges
    // are set. The rest keep their creation values, so both filled and empty slots are covered.
    s.URLDATA[0] = {"Seite", "http://example.org/" + name};
    s.LITDATA[0] = {"Buch", "S. 42"};
    s.wvKEEP[0] = {6.5L, 7.5L, 0};
    s.wvKEEP[1] = {22, 26, 1};
    s.wvBREED[4] = {100, 200, 14};
    addPicture(s.Imagelist, name, Qt::darkGreen);
    // One stock entry with fractional prices and lengths for each group (pQty, mQty, fQty, jQty),
    // so that no column is left at zero.
    TStockListItem &stock = s.StockList.Add();
    stock.Date = 44900;
    stock.Comments = "erste Lieferung";
    stock.Origin = "Händler";
    stock.Breedstatus = 1;
    stock.Plantstatus = 3;
    stock.pQty = 1;
    stock.pPrice = 2.5;
    stock.pLength = 12;
    stock.mQty = 2;
    stock.mAge = 90;
    stock.mPrice = 3.2;
    stock.mLength = 3.5;
    stock.fQty = 3;
    stock.fAge = 95;
    stock.fPrice = 3.3;
    stock.fLength = 4;
    stock.jQty = 4;
    stock.jAge = 10;
    stock.jPrice = 0.75;
    stock.jLength = 1.25;
}

// A document in which every field and every list holds something other
// than its creation value.
void fillDocument(TTank &t) {
    // Both flags false. When the attributes are missing from a file, Calcschedules and
    // ROCalcWaterUsage read as true (see FileWithoutVersionIsReadAsVersionOne), so a lost
    // attribute would show.
    t.Useappsettings = false;
    t.Calcschedules = false;
    // XmlSaveIsWellFormedLatin1 looks for these umlauts as the single Latin-1 bytes E4 F6 FC.
    t.Name = "Wohnzimmerbecken äöü";
    t.Number = 7;
    t.Date = 44000.5;
    t.Width = 120.5L;
    t.Height = 50;
    t.Depth = 45.25L;
    t.Volume = 271.125L;
    t.LastImageIndex = 105;
    t.Waterchange = 10;
    t.WC_schedbase = 1;
    t.Filter_schedbase = 2;
    t.Pump_schedbase = 1;
    t.AddApp_schedbase = 1;
    t.ROAvailable = true;
    t.ROCalcWaterUsage = false;
    t.ROValue = 3.5;
    t.ROAmount = 12.5;
    t.Notes = "Notizen\r\nmit Umlauten: ß";
    t.Lastpage = 3;
    // The split widths 101, 102, 103, 351 and the column widths 71 to 73 are one above the read
    // defaults 100, 350 and 70.
    t.FPISplit = 101;
    t.Eventsplit = 102;
    t.StatsSplit = 103;
    t.CostSplit = 351;
    t.Ecol1width = 71;
    t.Ecol2width = 72;
    t.Ecol3width = 73;
    // Each range gets its own fractional bounds, for example kind 2 gets {2.5, 12.25}, so that
    // swapped or lost slots are caught.
    for (int k = 0; k < TankTargetKindCount; ++k)
        t.WaterValues[static_cast<std::size_t>(k)] = {k + 0.5L, k + 10.25L, 0};
    addPicture(t.Imagelist, "Becken", Qt::blue);
    addPicture(t.EventImages, "Symbol", Qt::yellow, 101);
    int n = 0;
    // One appliance in each of the five groups. n grows with every record, so Date, Name, Change,
    // Qty and Idx differ between groups, for example 44101, "Gerät 1", 31, 2 and 1 for the pumps.
    for (TAppliance *group : {&t.Filters, &t.Pumps, &t.Lights, &t.Heaters, &t.AddAppliances}) {
        TApplianceitem &a = group->Add();
        a.Date = 44100 + n;
        a.Name = QStringLiteral("Gerät %1").arg(n);
        a.Kind = "Außenfilter";
        a.Power = 600.5;
        a.EPower = 12.5;
        a.Ontime = 24;
        a.Change = 30 + n;
        a.Qty = 1 + n;
        a.Schedule = true;
        a.Idx = n++;
    }
    fillSpecies(t.Fishdata.Add(), "Danio", 0);
    fillSpecies(t.Plantdata.Add(), "Cabomba", 1);
    fillSpecies(t.Invertdata.Add(), "Neocaridina", 2);
    // Three events. Every seventh measured value is filled with i / 3.0L + e; for i = 7 and e = 1
    // that is 3.333…, which does not end, so the full long double has to survive.
    for (int e = 0; e < 3; ++e) {
        TEventItem &event = t.Eventdata.Add();
        event.Kind = e;
        event.Date = 44500 + e;
        event.Time = 0.75;
        event.Name = QStringLiteral("Eintrag %1").arg(e);
        event.Remark = "Bemerkung";
        for (int i = 0; i < EventValueCount; i += 7)
            event.Values[static_cast<std::size_t>(i)] = i / 3.0L + e;
        TUsereventItem &u = event.UserEvents.Add();
        // 50/3 is not a finite fraction either, so it tests the precision of user event values.
        u.Value = 50.0L / 3;
        u.Caption = "Wasserwechsel";
        u.ShortCaption = "WW";
        u.UnitCaption = "l";
        u.Comment = "halbes Becken";
        u.Latname = "Danio rerio";
        u.Comname = "Zebrabärbling";
        u.ShowInStats = true;
        u.HasValue = true;
        u.EventIndex = 0;
        u.EventImageIndex = 3;
        u.Soldamount = 9.95;
        u.Filternumber = 1;
        u.Wateramount = 100.5L;
        u.ROWateramount = 25.25L;
        addPicture(event.Imagelist, "Ereignis", Qt::cyan);
    }
    // One income and one expense record. The income amount of 10/3 tests precision, and the
    // expense's AccountIndex of -1 checks that a negative index is kept.
    TCostItem &income = t.Incomedata.Add();
    income.Date = 44600;
    income.Amount = 10.0L / 3;
    income.Text = "Verkauf";
    income.AccountCaption = "Fische";
    income.AccountIndex = 0;
    TCostItem &expense = t.Expensedata.Add();
    expense.Date = 44601;
    expense.Amount = 59.99L;
    expense.Text = "Filter";
    expense.AccountCaption = "Technik";
    expense.AccountIndex = -1;
    TScheduleitem &appointment = t.Scheduledata.Add();
    appointment.Kind = 1;
    appointment.Date = 44700;
    appointment.Caption = "Dünger";
    appointment.Text = "wöchentlich";
    appointment.Tankfile = "/becken.kvn";
    appointment.Tankname = "Becken";
    appointment.StartDate = 44700;
    appointment.EndDate = NoEndDate;
    appointment.FCount = 7;
    // The chart settings are given non-default flags, dates and zoom; the checklist is all true
    // except entry 5.
    t.StatsSettings.ShowEvents = true;
    t.StatsSettings.ShowMNumbers = true;
    t.StatsSettings.Startdate = 44000;
    t.StatsSettings.Enddate = 44800;
    t.StatsSettings.ZoomPos = 4;
    t.StatsSettings.ChecklistData.fill(true);
    t.StatsSettings.ChecklistData[5] = false;
    t.StatsSettings.ChecklistData[100] = false; // never read back: keeps its creation value
    // The document's own settings: a unit, a currency, a measurement definition, one entry each in
    // the event and account lists, a symbol picture and a path.
    TSettings &s = t.BackupSettings;
    s.Currency = "€";
    s.UseSystemCurrency = false;
    s.TempUnit = 1;
    s.PreviewDays = 5;
    s.EventimagesIndex = 105;
    s.MSettings[0] = {0, "pH-Wert", "pH", "", 6.5L, 7.5L, 0x0000FF};
    s.ESettings->Add().Caption = "Wasserwechsel";
    s.CostAccounts->Add().Caption = "Fische";
    addPicture(*s.Imagelist, "Eigenes Symbol", Qt::magenta, 101);
    s.Paths << "/aquarien";
}

// Field-by-field comparison of two documents.
void expectSameDocument(const TTank &a, const TTank &b) {
    // Scalar fields are compared with EXPECT_EQ and record lists with SameRecords. The schedule
    // list, the chart settings and the backup settings are compared through their storedBytes.
    EXPECT_EQ(a.Useappsettings, b.Useappsettings);
    EXPECT_EQ(a.Calcschedules, b.Calcschedules);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Number, b.Number);
    EXPECT_EQ(a.Date, b.Date);
    EXPECT_EQ(a.Width, b.Width);
    EXPECT_EQ(a.Height, b.Height);
    EXPECT_EQ(a.Depth, b.Depth);
    EXPECT_EQ(a.Volume, b.Volume);
    EXPECT_EQ(a.LastImageIndex, b.LastImageIndex);
    EXPECT_EQ(a.Waterchange, b.Waterchange);
    EXPECT_EQ(a.WC_schedbase, b.WC_schedbase);
    EXPECT_EQ(a.Filter_schedbase, b.Filter_schedbase);
    EXPECT_EQ(a.Pump_schedbase, b.Pump_schedbase);
    EXPECT_EQ(a.AddApp_schedbase, b.AddApp_schedbase);
    EXPECT_EQ(a.ROAvailable, b.ROAvailable);
    EXPECT_EQ(a.ROCalcWaterUsage, b.ROCalcWaterUsage);
    EXPECT_EQ(a.ROValue, b.ROValue);
    EXPECT_EQ(a.ROAmount, b.ROAmount);
    EXPECT_EQ(a.Notes, b.Notes);
    EXPECT_EQ(a.Lastpage, b.Lastpage);
    EXPECT_EQ(a.FPISplit, b.FPISplit);
    EXPECT_EQ(a.Eventsplit, b.Eventsplit);
    EXPECT_EQ(a.StatsSplit, b.StatsSplit);
    EXPECT_EQ(a.CostSplit, b.CostSplit);
    EXPECT_EQ(a.Ecol1width, b.Ecol1width);
    EXPECT_EQ(a.Ecol2width, b.Ecol2width);
    EXPECT_EQ(a.Ecol3width, b.Ecol3width);
    EXPECT_EQ(a.WaterValues, b.WaterValues);
    EXPECT_TRUE(SameRecords(a.Imagelist, b.Imagelist));
    EXPECT_TRUE(SameRecords(a.EventImages, b.EventImages));
    EXPECT_TRUE(SameRecords(a.Filters, b.Filters));
    EXPECT_TRUE(SameRecords(a.Pumps, b.Pumps));
    EXPECT_TRUE(SameRecords(a.Lights, b.Lights));
    EXPECT_TRUE(SameRecords(a.Heaters, b.Heaters));
    EXPECT_TRUE(SameRecords(a.AddAppliances, b.AddAppliances));
    EXPECT_TRUE(SameRecords(a.Fishdata, b.Fishdata));
    EXPECT_TRUE(SameRecords(a.Plantdata, b.Plantdata));
    EXPECT_TRUE(SameRecords(a.Invertdata, b.Invertdata));
    EXPECT_TRUE(SameRecords(a.Eventdata, b.Eventdata));
    EXPECT_TRUE(SameRecords(a.Incomedata, b.Incomedata));
    EXPECT_TRUE(SameRecords(a.Expensedata, b.Expensedata));
    EXPECT_EQ(storedBytes(a.Scheduledata), storedBytes(b.Scheduledata));
    EXPECT_EQ(storedBytes(a.StatsSettings), storedBytes(b.StatsSettings));
    EXPECT_EQ(storedBytes(a.BackupSettings), storedBytes(b.BackupSettings));
}

class TankFiles : public DocumentTest {
protected:
    // The default name Becken1.kvn lies in the test's installation folder.
    QString tankFile(const QString &name = QStringLiteral("Becken1.kvn")) const {
        return installation.folder() + name;
    }
    // A save backs a file up into the data folder under its name plus ".bak", for example
    // Becken1.kvn becomes <DataFolder>Becken1.kvn.bak.
    QString backupOf(const QString &file) const {
        return processValues().DataFolder + QFileInfo(file).fileName() + ".bak";
    }
    // The save log is read as Windows-1252 bytes, so that paths with umlauts compare as QString.
    QString saveLog() const {
        return fromWindows1252(fileBytes(installation.folder() + "savelog.txt"));
    }
    // Lists any file in the installation folder whose name goes on after ".kvn.", such as a copy
    // written next to the target. The tests expect this list to be empty once a save has ended.
    QStringList leftovers() const {
        return QDir(installation.folder()).entryList({"*.kvn.*"}, QDir::Files);
    }
};

// Round trip of a fully filled document. It also checks the save log, and that a second save over
// the file backs it up and then removes the backup.
TEST_F(TankFiles, EveryListSurvivesSavingAndLoading) {
    TTank original;
    fillDocument(original);
    const QString file = tankFile();

    // On a first save there is no earlier file, so no dialog and no backup appear. The log shows
    // only the save and the read test.
    ASSERT_EQ(original.SaveToFile(file), SaveResult::Saved);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.texts().join('\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(backupOf(file)));
    EXPECT_EQ(saveLog(), "Saving data to " + file +
                             " ..\r\nSaving data OK..\r\nCheck saved "
                             "data..\r\nRead test OK, data is safe\r\n");

    TTank loaded;
    ASSERT_EQ(loaded.LoadFromFile(file), LoadResult::Loaded);
    expectSameDocument(original, loaded);
    // fillDocument sets Useappsettings to false, so the loaded document's Settings() is its own
    // BackupSettings.
    EXPECT_EQ(&loaded.Settings(), &loaded.BackupSettings);

    // Saving over the file backs it up first and removes the copy afterwards.
    loaded.Notes = "geändert";
    // The file now exists, so the log starts with the temporary file and the backup. After success
    // the backup is gone and no copy is left next to the file.
    ASSERT_EQ(loaded.SaveToFile(file), SaveResult::Saved);
    EXPECT_TRUE(saveLog().startsWith("Creating temp file...\r\nBackup data to " + backupOf(file) +
                                     "\r\nSaving data to "));
    EXPECT_FALSE(QFileInfo::exists(backupOf(file)));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
    TTank again;
    ASSERT_EQ(again.LoadFromFile(file), LoadResult::Loaded);
    EXPECT_EQ(again.Notes, "geändert");
}

// The XML export has to be Latin-1: ä, ö and ü appear as one byte each, and the UTF-8 pair C3 A4
// for ä must not appear.
TEST_F(TankFiles, XmlSaveIsWellFormedLatin1) {
    TTank original;
    fillDocument(original);
    const QString file = tankFile("Becken.xml");
    ASSERT_EQ(original.SaveToFile(file, TankFileFormat::Xml), SaveResult::Saved);
    const QByteArray bytes = fileBytes(file);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.contains("encoding=\"Latin1\""));
    EXPECT_TRUE(bytes.contains("Wohnzimmerbecken \xE4\xF6\xFC"));
    EXPECT_FALSE(bytes.contains("\xC3\xA4"));

    // pugixml is told to read Latin-1 and to keep the declaration, so the bytes must parse without
    // any conversion guesswork.
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                        pugi::parse_default | pugi::parse_declaration, pugi::encoding_latin1);
    ASSERT_TRUE(parsed) << parsed.description();
    // The root element, its ApplicationName and the Data/Tags/Eventdata path show the layout of
    // the tree in XML.
    const pugi::xml_node root = doc.child("BexBinaryStreamData");
    EXPECT_STREQ(root.attribute("ApplicationName").value(), "KORVANE4");
    EXPECT_FALSE(root.child("Data").child("Tags").child("Eventdata").empty());
    // The XML save also ends with the read test.
    EXPECT_TRUE(saveLog().endsWith("Read test OK, data is safe\r\n"));
}

// Both forms are written straight from the document, a record at a time;
// they must be the bytes of the document's whole tree: the file form as the
// tree writes it, the XML form as the DOM writer lays it out.
TEST_F(TankFiles, BothFormsFromTheDocumentAreTheWholeTreesBytes) {
    // Adds XML metacharacters, a tab and control characters, € and Ω (which Latin-1 lacks), an
    // embedded NUL, a CDATA end and comment markers. It also empties the fish list, adds an
    // appliance with a null name and gives an event picture bytes that are not a JPEG.
    auto awkward = [](TTank &t) {
        fillDocument(t);
        t.Name = QStringLiteral("A&B <\"x\"> \t\x01 € Ω");
        t.Notes = QStringLiteral("vor") + QChar(0) + "nach";
        t.Eventdata[0].Remark = QStringLiteral("]]> -- ?> \r\n\x1F");
        t.Fishdata.Clear();
        t.Filters.Add().Name = QString();
        t.Eventdata.Add().Imagelist.Add().Jpeg = QByteArray("kein Bild");
    };
    // The stream forms keep one event's tag for the next event: events of
    // changing shapes follow each other, every one measuring other slots.
    auto changingEvents = [](TTank &t) {
        // The user events per event are 2, 0, 0, 1, 3, 0, so an event with user events is followed
        // by one without, and back again.
        const int userEvents[] = {2, 0, 0, 1, 3, 0};
        for (int e = 0; e < 6; ++e) {
            TEventItem &event = t.Eventdata.Add();
            event.Kind = e;
            event.Date = 45000 + e;
            event.Time = e / 8.0;
            // Odd-numbered events have an empty name.
            event.Name = e % 2 ? QString() : QStringLiteral("Eintrag %1").arg(e);
            // Event e fills slot e*19, so slots 0, 19, 38, 57, 76 and 95 are used in turn, each
            // holding a negative value such as -2.5 for e = 2.
            event.Values[static_cast<std::size_t>(e * 19)] = -e - 0.5L;
            for (int u = 0; u < userEvents[e]; ++u)
                event.UserEvents.Add().Caption = QStringLiteral("Art %1/%2").arg(e).arg(u);
            // Only events 0 and 3 carry a picture.
            if (e == 0 || e == 3)
                addPicture(event.Imagelist, QStringLiteral("Ereignis %1").arg(e), Qt::cyan);
        }
    };
    // Each case fills a fresh document; "new" leaves it exactly as created.
    const struct {
        const char *name;
        std::function<void(TTank &)> fill;
    } cases[] = {
        {"new", [](TTank &) {}},
        {"prepared", [](TTank &t) { PrepareNewTank(t, "Neu"); }},
        {"every list", fillDocument},
        {"awkward texts", awkward},
        {"changing events", changingEvents},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TTank tank;
        c.fill(tank);
        // The reference: the whole tree, built first and then laid out by the DOM writer.
        TBexBinaryStreamData tree;
        tank.WriteToTree(tree);
        const QByteArray dom = SaveToXmlBytesDom(tree);
        QByteArray streamed;
        QBuffer buffer(&streamed);
        buffer.open(QIODevice::WriteOnly);
        // The streaming writer writes into a buffer without building the tree; the result has to
        // match dom byte for byte.
        tank.WriteToXml(&buffer);
        // Requiring more than 1000 bytes keeps two empty outputs from passing as equal. Comparing
        // sizes first gives a readable failure before the byte comparison.
        ASSERT_GT(dom.size(), 1000);
        EXPECT_EQ(streamed.size(), dom.size());
        EXPECT_TRUE(streamed == dom);

        // The export writes the same bytes into the file.
        ASSERT_EQ(tank.SaveToFile(tankFile("Becken.xml"), TankFileFormat::Xml), SaveResult::Saved);
        EXPECT_TRUE(fileBytes(tankFile("Becken.xml")) == dom);
        ASSERT_EQ(tank.SaveToFile(tankFile()), SaveResult::Saved);
        EXPECT_TRUE(fileBytes(tankFile()) == tree.SaveToBytes());
    }
}

// The backup cannot be made, so the save has to stop before it touches the target.
TEST_F(TankFiles, NoBackupMeansNothingIsWritten) {
    const QString file = tankFile();
    writeFileBytes(file, "old content");
    // The data folder cannot hold the backup copy (it is a plain file).
    processValues().DataFolder = installation.folder() + "blocked/";
    writeFileBytes(installation.folder() + "blocked", "a file, not a folder");

    TTank tank;
    EXPECT_EQ(tank.SaveToFile(file), SaveResult::NoBackup);
    // NoBackup leaves the old content in place, shows one dialog, writes no save log and leaves no
    // copy.
    EXPECT_EQ(fileBytes(file), "old content");
    EXPECT_EQ(dialogs.texts(),
              QStringList{"Konnte keine temporäre Datei erzeugen, diese ist aber notwendig um "
                          "Daten speichern zu können. Prüfen Sie bitte Ihre Zugriffsrechte auf "
                          "das Temporäre Verzeichnis"});
    EXPECT_FALSE(QFileInfo::exists(installation.folder() + "savelog.txt"));
    EXPECT_TRUE(leftovers().isEmpty());
}

// A save whose write fails has to restore the previous file from its backup and keep that backup.
TEST_F(TankFiles, FailedWriteKeepsThePreviousFile) {
    const QString file = tankFile();
    TTank small;
    ASSERT_EQ(small.SaveToFile(file), SaveResult::Saved);
    const QByteArray before = fileBytes(file);

    TTank large;
    // The noisy 400-pixel JPEG makes the new file far larger than the limit before.size() + 4096
    // given to FailingWrites.
    large.Imagelist.Add().Jpeg = noisyJpeg(400);
    SaveResult result = SaveResult::Saved;
    {
        const FailingWrites failing(file, before.size() + 4096);
        result = large.SaveToFile(file);
        // count() of 1 shows that the failure struck exactly once.
        EXPECT_EQ(failing.count(), 1);
    }
    EXPECT_EQ(result, SaveResult::Failed);
    EXPECT_EQ(fileBytes(file), before);
    // Unlike after a successful save, the backup stays in the data folder and holds the old bytes.
    EXPECT_EQ(fileBytes(backupOf(file)), before);
    // First the reason, then where the previous file was kept.
    ASSERT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(dialogs.texts()[0].contains(FailingDevice::fullDiskText()))
        << dialogs.texts()[0].toStdString();
    EXPECT_EQ(dialogs.texts().last(), SaveFailedMessage(backupOf(file), file));
    EXPECT_TRUE(dialogs.texts().last().startsWith("Das Speichern schlug fehl!\r\nDie "
                                                  "Originaldatei wurde"));
    // The log shows that the write never reported OK, and then the steps: failed read test,
    // deleting the bad data, restoring from the backup.
    const QString log = saveLog();
    EXPECT_FALSE(log.contains("Saving data OK.."));
    EXPECT_TRUE(log.contains("Read test FAILED!!\r\nDelete failed data..\r\nRestore backup data "
                             "from " +
                             backupOf(file) + " to " + file + " ..\r\nBackup restored!\r\n"));
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// Replaces the read test for as long as the object lives. The hook records the name of the file it
// was asked to check and always reports failure; the destructor installs an empty function again.
class FailingReadTest {
public:
    FailingReadTest() {
        SetTankReadTest([this](const QString &name) {
            tested = name;
            return false;
        });
    }
    ~FailingReadTest() { SetTankReadTest({}); }
    QString tested;
};

TEST_F(TankFiles, FailedReadTestRestoresThePreviousFile) {
    const QString file = tankFile();
    TTank first;
    first.Name = "erste Fassung";
    ASSERT_EQ(first.SaveToFile(file), SaveResult::Saved);
    const QByteArray before = fileBytes(file);
    {
        const FailingReadTest failing;
        TTank second;
        second.Name = "zweite Fassung";
        EXPECT_EQ(second.SaveToFile(file), SaveResult::Failed);
        // The hook was called at all, with a name that no longer exists after the save.
        EXPECT_FALSE(failing.tested.isEmpty());
        EXPECT_NE(failing.tested, file); // the new file is tested before it replaces the old
        EXPECT_FALSE(QFileInfo::exists(failing.tested));

        // A file that did not exist before is not left behind.
        TTank third;
        // A target that did not exist has no backup, so nothing is restored and the failed file is
        // not left in its place.
        EXPECT_EQ(third.SaveToFile(tankFile("neu.kvn")), SaveResult::Failed);
        EXPECT_FALSE(QFileInfo::exists(tankFile("neu.kvn")));
        EXPECT_FALSE(saveLog().contains("Restore backup"));
    }
    EXPECT_EQ(fileBytes(file), before);
    // After the restore the backup is kept, as after a failed write.
    EXPECT_TRUE(QFileInfo::exists(backupOf(file)));
    // The two failed saves produced two dialog texts in all.
    EXPECT_EQ(dialogs.texts().size(), 2);
    EXPECT_TRUE(leftovers().isEmpty());
}

// A name of 300 characters comes back as its first 255.
TEST_F(TankFiles, LongNamesAreCutTo255Characters) {
    TTank tank;
    tank.Name = QString(300, QChar(u'ä'));
    ASSERT_EQ(tank.SaveToFile(tankFile()), SaveResult::Saved);
    TTank loaded;
    ASSERT_EQ(loaded.LoadFromFile(tankFile()), LoadResult::Loaded);
    EXPECT_EQ(loaded.Name, QString(255, QChar(u'ä')));
}

// The tree is built by hand without a FileVersion attribute, so the loader has to treat it as
// version 1.
TEST_F(TankFiles, FileWithoutVersionIsReadAsVersionOne) {
    TSettings &app = AppSettings();
    // Slot 1 of the application settings is a temperature, and TempUnit 1 means the stored value
    // is read in display units.
    app.MSettings[1].kind = 1;
    app.TempUnit = 1;

    TBexBinaryStreamData tree;
    tree.SetApplicationName("KORVANE4");
    tree.SetApplicationVersion("4.0.0");
    TBexBinaryShortString::AddValue(tree, "Name", "Fremd");
    TBexBinaryTag *values = tree.AddTag("WaterValues");
    for (int i = 0; i < 20; ++i) {
        TBexBinaryTag *item = values->AddTag("item");
        TBexBinaryExtended::AddValue(*item, "Min", i);
        TBexBinaryExtended::AddValue(*item, "Max", i + 100);
    }
    TEventItem event;
    event.Values[1] = 77;
    event.WriteToTag(*tree.AddTag("Eventdata")->AddTag("EventItem"));
    // Only 20 WaterValues items are written; the remaining kinds keep what the document had.
    tree.SaveToFile(tankFile());

    TTank tank;
    ASSERT_EQ(tank.LoadFromFile(tankFile()), LoadResult::Loaded);
    EXPECT_EQ(tank.Name, "Fremd");
    ASSERT_EQ(tank.Eventdata.Count(), 1);
    // The event value 77 in slot 1 is converted back to the stored unit: (77 - 32) * 0.55555 = 45
    // * 0.55555 = 24.99975.
    EXPECT_NEAR(static_cast<double>(tank.Eventdata[0].Values[1]), 24.99975, 1e-12);
    // The target ranges are not converted: item 13 keeps 13 and 113.
    EXPECT_EQ(tank.WaterValues[13], (TRangeItem{13, 113, 0}));
    // Read defaults of the missing root attributes.
    EXPECT_EQ(tank.Date, 0);
    EXPECT_EQ(tank.Waterchange, 0);
    EXPECT_EQ(tank.ROValue, 0);
    EXPECT_TRUE(tank.Calcschedules);
    EXPECT_TRUE(tank.ROCalcWaterUsage);
    EXPECT_EQ(tank.FPISplit, 100);
    EXPECT_EQ(tank.Eventsplit, 100);
    EXPECT_EQ(tank.StatsSplit, 100);
    EXPECT_EQ(tank.CostSplit, 350);
    EXPECT_EQ(tank.Ecol3width, 70);
}

// The stored tree of a document, as bytes.
QByteArray treeBytes(const TTank &tank) {
    TBexBinaryStreamData tree;
    tank.WriteToTree(tree);
    return tree.SaveToBytes();
}

// Loading a file takes the list records out of it while it is read; the
// result must be what reading the whole tree gives, including the odd
// layouts another writer could leave: list tags in other letter cases, a
// second tag of a list's name (only the first counts), foreign children
// between the records, a document of version 1 whose values are converted.
TEST_F(TankFiles, LoadingWhileReadingGivesWhatTheWholeTreeGives) {
    // The same application settings as in the version 1 test, so that the "version 1" case below
    // converts slot 1.
    TSettings &app = AppSettings();
    app.MSettings[1].kind = 1;
    app.TempUnit = 1;
    TTank filled;
    fillDocument(filled);
    // Eventdata becomes EVENTDATA with a lowercase first item and a foreign tag at position 1. A
    // second "eventdata" list is added whose record must be ignored. The plant list gets an empty
    // FPIItem and a foreign tag holding an FPIItem, an empty second Fishdata is appended, and
    // Incomedata is lowercased.
    auto oddLayout = [](TBexBinaryStreamData &tree) {
        TBexBinaryTag *events = tree.FindTag("Eventdata");
        events->SetName("EVENTDATA");
        events->Tags(0)->SetName("eventITEM");
        events->Insert(1, std::make_unique<TBexBinaryTag>("Fremd"));
        TEventItem later;
        later.Name = "zweite Liste";
        later.WriteToTag(*tree.AddTag("eventdata")->AddTag("EventItem"));
        TBexBinaryTag *plants = tree.FindTag("Plantdata");
        plants->AddTag("FPIItem");
        plants->AddTag("Unbekannt")->AddTag("FPIItem");
        tree.AddTag("Fishdata");
        tree.FindTag("Incomedata")->SetName("incomedata");
    };
    auto versionOne = [](TBexBinaryStreamData &tree) {
        TBexBinaryAttributes &attributes = tree.Attributes();
        // Removing FileVersion makes the tree a version 1 document.
        attributes.Delete(attributes.IndexOf(attributes.FindAttribute("FileVersion")));
    };
    // Four lists are removed completely, including the picture list.
    auto withoutLists = [](TBexBinaryStreamData &tree) {
        for (const char *name : {"Eventdata", "Fishdata", "Imagelist", "Expensedata"})
            tree.Delete(tree.IndexOf(tree.FindTag(name)));
    };
    const struct {
        const char *name;
        std::function<void(TBexBinaryStreamData &)> change;
    } cases[] = {
        {"as written", [](TBexBinaryStreamData &) {}},
        {"odd layout", oddLayout},
        {"version 1", versionOne},
        {"lists missing", withoutLists},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TBexBinaryStreamData tree;
        filled.WriteToTree(tree);
        c.change(tree);
        tree.SaveToFile(tankFile());

        TBexBinaryStreamData whole;
        ASSERT_EQ(whole.LoadFromFile(tankFile()), TBexLoadResult::Ok);
        // An event the document held before (with a fixed date: a new
        // event is dated now, which differs between the two documents).
        auto eventBefore = [](TTank &tank) {
            TEventItem &event = tank.Eventdata.Add();
            event.Name = "vorher";
            event.Date = 46000;
        };
        // expected reads the whole loaded tree and loaded reads the file directly. Both start with
        // the same earlier event, so what happens to records already held has to match too.
        TTank expected;
        eventBefore(expected);
        expected.ReadFromTree(whole);
        TTank loaded;
        eventBefore(loaded);
        ASSERT_EQ(loaded.LoadFromFile(tankFile()), LoadResult::Loaded);
        // Compared once as tree bytes and once field by field, so a difference shows up with its
        // field name.
        EXPECT_EQ(treeBytes(loaded), treeBytes(expected));
        expectSameDocument(loaded, expected);
    }

    // A file that breaks off among the records leaves the document as it was.
    const QByteArray complete = fileBytes(tankFile());
    TTank kept;
    fillDocument(kept);
    const QByteArray before = treeBytes(kept);
    // The file is cut to 30, 60 and 95 percent of its length; for 10000 bytes that is 3000, 6000
    // and 9500. Each load has to fail without changing the document.
    for (const double part : {0.3, 0.6, 0.95}) {
        writeFileBytes(tankFile("cut.kvn"),
                       complete.left(static_cast<qsizetype>(complete.size() * part)));
        EXPECT_EQ(kept.LoadFromFile(tankFile("cut.kvn")), LoadResult::Failed) << part;
        EXPECT_EQ(treeBytes(kept), before) << part;
    }
}

// Each refused file has to give Failed and exactly one message, and leave the document's Name as
// it was.
TEST_F(TankFiles, ForeignDamagedAndOldFilesAreRefused) {
    TTank good;
    good.Name = "gut";
    ASSERT_EQ(good.SaveToFile(tankFile()), SaveResult::Saved);
    const QByteArray complete = fileBytes(tankFile());

    // A valid tree whose ApplicationName belongs to species files, not to tanks.
    TBexBinaryStreamData species;
    species.SetApplicationName("KVN4FPIDATA");
    species.SaveToFile(tankFile("art.kvn"));
    writeFileBytes(tankFile("cut.kvn"), complete.left(complete.size() / 2));
    writeFileBytes(tankFile("empty.kvn"), {});
    // A version 3 aquarium: a length, then "KV" and the version digits.
    QByteArray old("\x04\x00\x00\x00KV45", 8);
    old.append(QByteArray(60, '\0'));
    writeFileBytes(tankFile("alt.kvn"), old);

    struct Case {
        const char *file, *message;
    };
    const Case cases[] = {
        {"art.kvn", "Unbekanntes Datei-Format oder beschädigte Datei!"},
        {"cut.kvn", "Unbekanntes Datei-Format oder beschädigte Datei!"},
        {"empty.kvn", "Unbekanntes Datei-Format oder beschädigte Datei!"},
        {"alt.kvn", "Import der Datei aus Version 3 ist fehlgeschlagen"},
    };
    for (const Case &c : cases) {
        dialogs.clear();
        TTank tank;
        tank.Name = "unverändert";
        EXPECT_EQ(tank.LoadFromFile(tankFile(c.file)), LoadResult::Failed) << c.file;
        EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.message)}) << c.file;
        EXPECT_EQ(tank.Name, "unverändert");
    }

    // With a conversion installed, version 3 files go to it.
    SetVersion3Converter([](TTank &tank, const QString &) {
        tank.Converted = true;
        return true;
    });
    TTank converted;
    EXPECT_EQ(converted.LoadFromFile(tankFile("alt.kvn")), LoadResult::Loaded);
    EXPECT_TRUE(converted.Converted);
    SetVersion3Converter({});

    // Changing the two digits at bytes 6 and 7 from "45" to "46" is enough for IsVersion3TankFile
    // to reject the file.
    QByteArray newer = old;
    newer[6] = '4';
    newer[7] = '6';
    writeFileBytes(tankFile("neuer.kvn"), newer);
    EXPECT_FALSE(IsVersion3TankFile(tankFile("neuer.kvn")));
}

// Species records exported and imported in both forms, with the busy cursor counted and a wrong
// file type refused.
TEST_F(TankFiles, SpeciesFiles) {
    TFPIItem species(0);
    fillSpecies(species, "Danio", 0);
    const QString file = tankFile("danio.kve");
    ASSERT_EQ(species.ExportToFile(file, TankFileFormat::Native), SaveResult::Saved);
    TFPIItem back;
    ASSERT_EQ(back.ImportFromFile(file), LoadResult::Loaded);
    // The imported record has to equal the exported one as a whole, through TFPIItem's ==.
    EXPECT_TRUE(back == species);

    const QString xml = tankFile("danio.xml");
    ASSERT_EQ(species.ExportToFile(xml, TankFileFormat::Xml), SaveResult::Saved);
    pugi::xml_document doc;
    const QByteArray bytes = fileBytes(xml);
    ASSERT_TRUE(doc.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                pugi::parse_default, pugi::encoding_latin1));
    EXPECT_STREQ(doc.child("BexBinaryStreamData").attribute("ApplicationName").value(),
                 "KVN4FPIDATA");
    // The exports leave no *.TMP copy in the data folder.
    EXPECT_TRUE(QDir(processValues().DataFolder).entryList({"*.TMP"}).isEmpty());
    // Each export shows the busy cursor while it writes.
    EXPECT_EQ(dialogs.busyBegun(), 2);
    // Every busy phase that was begun has ended.
    EXPECT_EQ(dialogs.busyDepth(), 0);

    // A failed export is reported with the normal cursor back.
    const QString nowhere = tankFile("fehlt/danio.kve");
    EXPECT_EQ(species.ExportToFile(nowhere, TankFileFormat::Native), SaveResult::Failed);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().first().kind, FakeUserDialogs::Kind::Warn);
    // busyDepth 0 at the warning shows the cursor was restored before the dialog appeared; the
    // failed export is still the third busy phase begun.
    EXPECT_EQ(dialogs.shown().first().busyDepth, 0);
    EXPECT_EQ(dialogs.busyBegun(), 3);
    dialogs.clear();

    TTank tank;
    ASSERT_EQ(tank.SaveToFile(tankFile()), SaveResult::Saved);
    // A tank file is not a species file: the import fails and leaves LatName and Kind untouched.
    TFPIItem untouched(2);
    untouched.LatName = "bleibt";
    EXPECT_EQ(untouched.ImportFromFile(tankFile()), LoadResult::Failed);
    EXPECT_EQ(untouched.LatName, "bleibt");
    EXPECT_EQ(untouched.Kind, 2);
    EXPECT_EQ(dialogs.texts(), QStringList{"Unbekanntes Datei-Format oder beschädigte Datei!"});
}

TEST_F(TankFiles, AFailedSpeciesExportKeepsThePreviousFileAndItsCopy) {
    TFPIItem species(0);
    fillSpecies(species, "Danio", 0);
    const QString file = tankFile("danio.kve");
    ASSERT_EQ(species.ExportToFile(file, TankFileFormat::Native), SaveResult::Saved);
    const QByteArray before = fileBytes(file);

    // 5000 characters of comments make each export exceed the 100-byte limit given to
    // FailingWrites.
    species.Comments = QString(5000, 'x');
    for (const TankFileFormat format : {TankFileFormat::Native, TankFileFormat::Xml}) {
        dialogs.clear();
        {
            const FailingWrites failing(file, 100);
            EXPECT_EQ(species.ExportToFile(file, format), SaveResult::Failed);
            EXPECT_EQ(failing.count(), 1);
        }
        EXPECT_EQ(fileBytes(file), before);
        // Exactly one *.TMP copy in the data folder holds the previous file, and the message names
        // that copy. It is removed so that the next format finds only its own.
        const QStringList copies = QDir(processValues().DataFolder).entryList({"*.TMP"});
        ASSERT_EQ(copies.size(), 1);
        const QString copy = processValues().DataFolder + copies.first();
        EXPECT_EQ(fileBytes(copy), before);
        EXPECT_EQ(dialogs.texts(), QStringList{SaveFailedMessage(copy, file)});
        QFile::remove(copy);
    }
}

// Saving through a symbolic link has to write the target, leave the link as a link and keep the
// target's permissions.
TEST_F(TankFiles, SavingThroughALinkKeepsTheLinkAndTheTargetsPermissions) {
    const QString target = tankFile("echt.kvn");
    TTank first;
    ASSERT_EQ(first.SaveToFile(target), SaveResult::Saved);
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
    const QString link = tankFile("verweis.kvn");
    ASSERT_TRUE(QFile::link(target, link));

    TTank second;
    second.Name = "durch den Verweis";
    ASSERT_EQ(second.SaveToFile(link), SaveResult::Saved);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The test's user owns the target, so Qt reports the User flags alongside the Owner flags it
    // set.
    EXPECT_EQ(QFileInfo(target).permissions(),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    TTank loaded;
    ASSERT_EQ(loaded.LoadFromFile(target), LoadResult::Loaded);
    EXPECT_EQ(loaded.Name, "durch den Verweis");
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// FileNameForFormat adds the chosen form's extension when there is none, replaces the other form's
// extension, and keeps a matching one in any letter case. Any other suffix, and a name that is
// only ".kvn", get the extension appended.
TEST(TankFileNames, TheChosenFormDecidesTheExtension) {
    struct Case {
        const char *chosen;
        TankFileFormat format;
        const char *saved;
    };
    const Case cases[] = {
        {"/daten/Becken", TankFileFormat::Native, "/daten/Becken.kvn"},
        {"/daten/Becken", TankFileFormat::Xml, "/daten/Becken.xml"},
        // What a file dialog with the native default suffix returns for XML.
        {"/daten/Becken.kvn", TankFileFormat::Xml, "/daten/Becken.xml"},
        {"/daten/Becken.xml", TankFileFormat::Native, "/daten/Becken.kvn"},
        {"/daten/Becken.KVN", TankFileFormat::Native, "/daten/Becken.KVN"},
        {"/daten/Becken.Xml", TankFileFormat::Xml, "/daten/Becken.Xml"},
        {"/daten/Becken.2024", TankFileFormat::Xml, "/daten/Becken.2024.xml"},
        {"/daten/.kvn", TankFileFormat::Xml, "/daten/.kvn.xml"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileNameForFormat(c.chosen, c.format), c.saved) << c.chosen;
    // The third argument gives the native extension for species files.
    EXPECT_EQ(FileNameForFormat("/daten/Danio", TankFileFormat::Native, ".kve"),
              "/daten/Danio.kve");
    // Choice 2 selects XML; 1 and 0 both select the native form.
    EXPECT_EQ(TankFileFormatOfChoice(2), TankFileFormat::Xml);
    EXPECT_EQ(TankFileFormatOfChoice(1), TankFileFormat::Native);
    EXPECT_EQ(TankFileFormatOfChoice(0), TankFileFormat::Native);
}

} // namespace
} // namespace korvane::test
