/*
 * Tests the stored records of a tank document. Each test builds records or hand-made tags, passes
 * them through WriteToTag and ReadFromTag, and checks the fields that come back. The roundTrip
 * helper carries a record through a full save to bytes and load, so both the encoding and the
 * decoding are exercised. Other tests cover list lookups, stock statistics by class, applying a
 * user-event kind, loading pictures from files, and the conversion of version-one measurements.
 * That conversion reads the program settings, which DocumentTest resets for each test.
 */
#include "common/daynumber.h"
#include "document/tankitems.h"
#include "documenttesting.h"
#include "storage/bexattributes.h"
#include "storage/bexpicture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// Writes source into one tree, saves that tree to bytes and loads the bytes into a second tree
// before reading target, so a field that is lost in the byte format fails the comparison. A
// failing ASSERT here returns only from the helper, and the caller goes on with target left as it
// was passed in.
template <class Record> void roundTrip(const Record &source, Record &target) {
    TBexBinaryStreamData tree;
    source.WriteToTag(tree);
    TBexBinaryStreamData back;
    // The load must report Ok; reading from a tree that failed to load would otherwise hide an
    // encoding error behind default values.
    ASSERT_EQ(back.LoadFromBytes(tree.SaveToBytes()), TBexLoadResult::Ok);
    target.ReadFromTag(back);
}

// ---------------------------------------------------------------------------
// Stored lists

TEST(RecordLists, ReadItemsWhateverTheirCaseAndSkipOtherChildren) {
    // Child names in three letter cases: "eventitem" and "EVENTITEM" both read as event items and
    // "Other" is skipped, so the list ends with Kind 3 and Kind 5 in that order.
    TBexBinaryTag tag;
    TBexBinaryLongint::AddValue(*tag.AddTag("eventitem"), "Kind", 3);
    TBexBinaryLongint::AddValue(*tag.AddTag("Other"), "Kind", 4);
    TBexBinaryLongint::AddValue(*tag.AddTag("EVENTITEM"), "Kind", 5);
    // The three items added first must be discarded by ReadFromTag, since the expected count is 2
    // and not 5.
    TEvent events;
    events.Add();
    events.Add();
    events.Add();
    events.ReadFromTag(tag);
    ASSERT_EQ(events.Count(), 2);
    EXPECT_EQ(events[0].Kind, 3);
    EXPECT_EQ(events[1].Kind, 5);

    // A tag whose only child is an image item empties the list, so reading replaces the contents
    // even when no child matches.
    TBexBinaryTag others;
    others.AddTag("Imageitem");
    events.ReadFromTag(others);
    EXPECT_EQ(events.Count(), 0);
}

// ---------------------------------------------------------------------------
// Species and stock entries

TEST(SpeciesEntry, LinksAreClosedUpAndRangesReadFromEitherSpelling) {
    // Links are set at slots 0 and 5 and literature at slot 99 only. After the round trip the
    // links come back packed from index 0 in their order (slot 5 moves to 1) and the literature
    // entry moves to 0, while the keep and breed ranges keep their slots.
    TFPIItem species(0);
    species.URLDATA[0] = {"Erste", "http://a.example"};
    species.URLDATA[5] = {"Sechste", "http://f.example"};
    species.LITDATA[99] = {"Buch", "S. 12"};
    species.wvKEEP[1] = {22.5L, 28.25L, 1};
    species.wvBREED[4] = {1, 2, 14};
    TFPIItem back;
    roundTrip(species, back);
    EXPECT_EQ(back.Kind, 0);
    EXPECT_EQ(back.URLDATA[0], species.URLDATA[0]);
    EXPECT_EQ(back.URLDATA[1], species.URLDATA[5]);
    EXPECT_TRUE(back.URLDATA[5].IsEmpty());
    EXPECT_EQ(back.LITDATA[0], species.LITDATA[99]);
    EXPECT_EQ(back.wvKEEP, species.wvKEEP);
    EXPECT_EQ(back.wvBREED, species.wvBREED);
}

TEST(SpeciesEntry, ExtraLinksAndRangesAreIgnoredAndDefaultsApply) {
    // A tag built by hand with mixed-case names: 105 link items and 7 keep ranges, more than the
    // test reads back, and one stock item with no attributes.
    TBexBinaryTag tag;
    TBexBinaryTag *links = tag.AddTag("urldata");
    for (int i = 0; i < 105; ++i)
        TBexBinaryAnsiString::AddValue(*links->AddTag("item"), "URL", QString::number(i));
    TBexBinaryTag *ranges = tag.AddTag("wvKeep");
    for (int i = 0; i < 7; ++i)
        TBexBinaryExtended::AddValue(*ranges->AddTag("Item"), "Min", i + 1);
    TBexBinaryTag *stock = tag.AddTag("Stocklist");
    stock->AddTag("stocklistitem");

    // Taken before reading, so a stock date set during reading must fall between this value and
    // the day number taken after it.
    const double before = currentDayNumber();
    // Constructed with kind 2, but the tag has no Kind attribute; the expected -1 and "NO" show
    // that reading resets missing fields to those defaults instead of keeping the constructor's
    // values.
    TFPIItem species(2);
    species.ReadFromTag(tag);
    EXPECT_EQ(species.Kind, -1);
    EXPECT_EQ(species.DbKind, "NO");
    // Link item i holds the text of i, so slot 99 reading "99" shows the items were taken in order
    // up to that slot.
    EXPECT_EQ(species.URLDATA[99].URL, "99");
    // Range item i got Min i+1, so slot 4 has Min 5; Max was never written and reads as 0.
    EXPECT_EQ(species.wvKEEP[4].Min, 5);
    EXPECT_EQ(species.wvKEEP[4].Max, 0);
    ASSERT_EQ(species.StockList.Count(), 1);
    // A stock entry without a date entered the tank now.
    EXPECT_GE(species.StockList[0].Date, before);
    EXPECT_LE(species.StockList[0].Date, currentDayNumber());
}

TEST(SpeciesEntry, AssignSpeciesLeavesDatabaseFieldsAndCopiesStockOnlyWhenAsked) {
    TFPIItem source(1);
    source.LatName = "Cabomba caroliniana";
    source.DbKind = "FDB";
    source.ContriCity = "Bremen";
    source.SpeciesLength = 40;
    source.ppBACK = true;
    source.URLDATA[3].URL = "x";
    source.Imagelist.Add().Jpeg = jpegBytes(Qt::green);
    source.StockList.Add().pQty = 5;

    // The target starts with two images and one stock entry of 1. AssignSpecies(source, false)
    // takes the kind, names, flags and links. It resets DbKind to "NO" and clears ContriCity and
    // SpeciesLength. It replaces the images with separate copies, equal in value but at other
    // addresses, and keeps the target's own stock.
    TFPIItem target(0);
    target.Imagelist.Add();
    target.Imagelist.Add();
    target.StockList.Add().pQty = 1;
    target.AssignSpecies(source, false);
    EXPECT_EQ(target.Kind, 1);
    EXPECT_EQ(target.LatName, source.LatName);
    EXPECT_TRUE(target.ppBACK);
    EXPECT_EQ(target.URLDATA[3].URL, "x");
    EXPECT_EQ(target.DbKind, "NO");
    EXPECT_TRUE(target.ContriCity.isEmpty());
    EXPECT_EQ(target.SpeciesLength, 0);
    ASSERT_EQ(target.Imagelist.Count(), 1);
    EXPECT_EQ(target.Imagelist[0], source.Imagelist[0]);
    EXPECT_NE(&target.Imagelist[0], &source.Imagelist[0]);
    ASSERT_EQ(target.StockList.Count(), 1);
    EXPECT_EQ(target.StockList[0].pQty, 1);

    // With true the stock is taken over as well, so the single entry now holds the source's
    // quantity 5.
    target.AssignSpecies(source, true);
    ASSERT_EQ(target.StockList.Count(), 1);
    EXPECT_EQ(target.StockList[0].pQty, 5);
}

// Ages count the days since the entry's Date plus its stored age. Males: 10 days + mAge 20 = 30,
// value 2*3 = 6, length 2*4 = 8, average price 6/2 = 3. Juveniles: 2 days + jAge 1 = 3. Females
// and plants have no stored age and are 10 days old. For all classes the price is 21/10 = 2.1.
TEST(StockList, ClassTotalsAndAverages) {
    // A fixed day number is passed as now, so the ages do not depend on the clock.
    const double now = 45000.5;
    TStockList stock;
    TStockListItem &a = stock.Add();
    a.Date = now - 10;
    a.mQty = 2;
    a.mPrice = 3.0;
    a.mLength = 4;
    a.mAge = 20;
    a.fQty = 1;
    a.fPrice = 6.0;
    a.fLength = 5;
    a.pQty = 4;
    a.pPrice = 1.5;
    a.pLength = 10;
    TStockListItem &b = stock.Add();
    b.Date = now - 2;
    b.jQty = 3;
    b.jPrice = 1;
    b.jAge = 1;

    struct Case {
        int stockClass;
        std::int64_t count;
        double value, length, price, age;
    };
    const Case cases[] = {
        {StockMales, 2, 6, 8, 3, 30},
        {StockFemales, 1, 6, 5, 6, 10},
        {StockJuveniles, 3, 3, 0, 1, 3},
        {StockPlants, 4, 6, 40, 1.5, 10},
        // 2*30 + 1*10 + 3*3 + 4*10 over 10 individuals
        {StockAll, 10, 21, 53, 2.1, 11.9},
    };
    // SCOPED_TRACE labels each failure with the class being checked, since one loop covers all
    // five cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stockClass);
        EXPECT_EQ(stock.Count(c.stockClass), c.count);
        EXPECT_DOUBLE_EQ(stock.ValueSum(c.stockClass), c.value);
        EXPECT_DOUBLE_EQ(stock.LengthSum(c.stockClass), c.length);
        EXPECT_DOUBLE_EQ(stock.AveragePrice(c.stockClass), c.price);
        EXPECT_DOUBLE_EQ(stock.AverageLength(c.stockClass), c.length / c.count);
        EXPECT_NEAR(stock.AverageAge(c.stockClass, now), c.age, 1e-9);
    }
    // The item's own totals add up the classes of that one entry only: count 2+1+4 = 7, value
    // 6+6+6 = 18, length 8+5+40 = 53.
    EXPECT_EQ(a.TotalCount(), 7);
    EXPECT_DOUBLE_EQ(a.TotalValue(), 18);
    EXPECT_DOUBLE_EQ(a.TotalLength(), 53);

    // An empty list returns 0 for every average rather than dividing by a count of zero.
    const TStockList empty;
    EXPECT_EQ(empty.AveragePrice(StockAll), 0);
    EXPECT_EQ(empty.AverageLength(StockMales), 0);
    EXPECT_EQ(empty.AverageAge(StockPlants), 0);
}

// Called without a day, AverageAge measures from the current day; the tolerance allows for the
// clock moving between the two calls.
TEST(StockList, PlantsThatEnteredTenDaysAgoAreTenDaysOld) {
    TStockList stock;
    TStockListItem &plants = stock.Add();
    plants.Date = currentDayNumber() - 10;
    plants.pQty = 3;
    EXPECT_NEAR(stock.AverageAge(StockPlants), 10, 1e-3);
}

// Both text lists have entries for indices 0 to 5, with "?" at 5; any index outside that range
// gives an empty string.
TEST(StockList, StatusTexts) {
    const char *breed[] = {"WF", "NZ", "FZ", "DNZ", "ENZ", "?"};
    const char *plant[] = {"Bund", "Steckling", "Topf", "Mutterpflanze im Topf", "Auf Holz", "?"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(BreedstatusText(i), QString::fromUtf8(breed[i]));
        EXPECT_EQ(PlantstatusText(i), QString::fromUtf8(plant[i]));
    }
    EXPECT_TRUE(BreedstatusText(6).isEmpty());
    EXPECT_TRUE(PlantstatusText(-1).isEmpty());
}

// ---------------------------------------------------------------------------
// User events and kinds

TEST(UserEvents, IndexOfKindTakesStandardIdsAsPositions) {
    // The entries hold ids 40 down to 21, with 17 written into slot 2. IndexOfKind(5) returns
    // position 5 although that slot holds 35; the test name calls such ids standard ids. 17 is
    // found at slot 2 by matching, and 99 matches nothing.
    TUsereventlist twenty;
    for (int i = 0; i < 20; ++i)
        twenty.Add().EventIndex = 40 - i; // ids 40 down to 21
    twenty[2].EventIndex = 17;
    EXPECT_EQ(twenty.IndexOfKind(5), 5);
    EXPECT_EQ(twenty.IndexOfKind(17), 2);
    EXPECT_EQ(twenty.IndexOfKind(99), -1);

    // In a ten-entry list 16 is found by matching at slot 7. 12 gives -1 because no entry holds it
    // and there is no position 12, and a negative id gives -1.
    TUsereventlist ten;
    for (int i = 0; i < 10; ++i)
        ten.Add().EventIndex = i;
    ten[7].EventIndex = 16;
    EXPECT_EQ(ten.IndexOfKind(16), 7);
    EXPECT_EQ(ten.IndexOfKind(12), -1);
    EXPECT_EQ(ten.IndexOfKind(-1), -1);
}

// Kinds 0..16 with captions "Art n"; kind 12 also gets the other look fields and a comment of its
// own.
TEST(UserEvents, ApplyKindCopiesTheKindsLookOnly) {
    TUsereventlist kinds;
    for (int i = 0; i < 17; ++i) {
        TUsereventItem &kind = kinds.Add();
        kind.EventIndex = i;
        kind.Caption = QStringLiteral("Art %1").arg(i);
    }
    TUsereventItem &sale = kinds[12];
    sale.ShortCaption = "Verk.";
    sale.UnitCaption = "Stk.";
    sale.HasValue = true;
    sale.ShowInStats = true;
    sale.EventImageIndex = 12;
    sale.Comment = "kind comment";

    TUsereventItem event;
    event.Value = 3;
    event.Comment = "zwei verkauft";
    event.Latname = "Betta splendens";
    // ApplyKind takes the captions, flags, image index and EventIndex from kind 12. It keeps the
    // event's own Value, Comment and Latname, and the kind's comment is not copied.
    event.ApplyKind(kinds, 12);
    EXPECT_EQ(event.Caption, "Art 12");
    EXPECT_EQ(event.ShortCaption, "Verk.");
    EXPECT_EQ(event.UnitCaption, "Stk.");
    EXPECT_TRUE(event.HasValue);
    EXPECT_TRUE(event.ShowInStats);
    EXPECT_EQ(event.EventImageIndex, 12);
    EXPECT_EQ(event.EventIndex, 12);
    EXPECT_EQ(event.Value, 3);
    EXPECT_EQ(event.Comment, "zwei verkauft");
    EXPECT_EQ(event.Latname, "Betta splendens");

    TUsereventItem unknown;
    unknown.EventIndex = 4;
    // An id with no kind leaves the event untouched, including its EventIndex of 4.
    unknown.ApplyKind(kinds, 55);
    EXPECT_EQ(unknown.EventIndex, 4);
    EXPECT_TRUE(unknown.Caption.isEmpty());
}

TEST(UserEvents, ReadDefaultsOfMissingAttributes) {
    // Only a lower-case "shortcaption" attribute is present. It is still read, while the missing
    // HasValue reads as true and the missing EventImageIndex as 100.
    TBexBinaryTag tag;
    TBexBinaryAnsiString::AddValue(tag, "shortcaption", "WW");
    TUsereventItem event;
    event.ReadFromTag(tag);
    EXPECT_TRUE(event.HasValue);
    EXPECT_EQ(event.EventImageIndex, 100);
    EXPECT_EQ(event.ShortCaption, "WW");
}

// ---------------------------------------------------------------------------
// Money

TEST(CostRecords, AmountKeepsFullPrecisionAndNoAccountStaysMinusOne) {
    TCostItem income;
    // One third as a long double, so the round trip shows whether the stored amount keeps more
    // precision than a double.
    income.Amount = 1.0L / 3.0L;
    income.AccountIndex = -1;
    income.AccountCaption = "Fische";
    income.Date = 45000;
    TCostItem back;
    roundTrip(income, back);
    EXPECT_EQ(back, income);
    EXPECT_NE(static_cast<double>(back.Amount), back.Amount); // more than a double holds
}

// Account 101 appears twice. IndexOfAccount returns the first match, 1, and MarkInUse marks only
// that first entry. An id that matches nothing marks none.
TEST(CostRecords, AccountLookups) {
    TCostAccountList accounts;
    accounts.Add().AccountIndex = 0;
    accounts.Add().AccountIndex = 101;
    accounts.Add().AccountIndex = 101;
    EXPECT_EQ(accounts.IndexOfAccount(101), 1);
    EXPECT_EQ(accounts.IndexOfAccount(5), -1);
    accounts.MarkInUse(5);
    for (const TCostAccountItem &a : accounts)
        EXPECT_FALSE(a.Inuse);
    accounts.MarkInUse(101);
    EXPECT_TRUE(accounts[1].Inuse);
    EXPECT_FALSE(accounts[2].Inuse);

    // Assign with false appends to the one existing entry (1 + 3 = 4); with true it replaces the
    // list, which then matches the source.
    TCostAccountList copy;
    copy.Add();
    copy.Assign(accounts, false);
    EXPECT_EQ(copy.Count(), 4);
    copy.Assign(accounts, true);
    EXPECT_TRUE(SameRecords(copy, accounts));
}

// ---------------------------------------------------------------------------
// Appliances and pictures

TEST(Appliances, NextActiveLooksAfterStartAndWraps) {
    // Each slot gets a pump and a filter. The pump is always scheduled and the filter always has
    // an interval, so the active flag drives the pump's Change and the filter's Schedule. Both
    // searches must then give the same answer.
    struct Case {
        std::vector<bool> active;
        int start;
        int expected;
    };
    // Each case lists the active flags, the start slot and the slot expected back.
    const Case cases[] = {
        {{true, false, false}, 1, 0}, {{false, false, false}, 1, 1}, {{false, true, false}, 1, 1},
        {{true, false, true}, 0, 2},  {{true, true, true}, 2, 0},    {{}, 0, 0},
    };
    // The search begins after start and wraps around. The start slot itself is only reached last
    // ({false, true, false} from 1 gives 1). When nothing is active, or the lists are empty, start
    // itself comes back.
    for (const Case &c : cases) {
        TTank tank;
        for (bool active : c.active) {
            TApplianceitem &pump = tank.Pumps.Add();
            pump.Schedule = true;
            pump.Change = active ? 14 : 0;
            TApplianceitem &filter = tank.Filters.Add();
            filter.Change = 7;
            filter.Schedule = active;
        }
        EXPECT_EQ(tank.NextActiveFilter(c.start), c.expected);
        EXPECT_EQ(tank.NextActivePump(c.start), c.expected);
    }
}

// Files are written into a temporary directory that is removed with the fixture. The helper uses
// EXPECT because it returns the path and cannot use ASSERT.
class PictureFiles : public ::testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

// The extension decides, not the content. The same JPEG bytes are loaded unchanged under .jpeg and
// .jpg in any letter case, and refused under .png, .jpe or no extension, which also leaves the old
// FileName in place.
TEST_F(PictureFiles, LoadPictureByExtension) {
    const QByteArray jpeg = jpegBytes(Qt::red);
    for (const char *name : {"a.jpeg", "b.JPG", "c.Jpg"}) {
        TImageItem item;
        item.LoadPicture(write(name, jpeg));
        EXPECT_EQ(item.Jpeg, jpeg) << name;
        EXPECT_EQ(item.FileName, dir.filePath(name));
    }
    for (const char *name : {"d.png", "e.jpe", "noextension"}) {
        TImageItem item;
        item.FileName = "old";
        item.LoadPicture(write(name, jpeg));
        EXPECT_FALSE(item.HasPicture()) << name;
        EXPECT_EQ(item.FileName, "old");
    }
    // A missing file leaves no picture and an empty name.
    TImageItem missing;
    missing.LoadPicture(dir.filePath("missing.jpg"));
    EXPECT_FALSE(missing.HasPicture());
    EXPECT_TRUE(missing.FileName.isEmpty());

    // Bytes that are not a picture make LoadPicture throw, and no picture is kept.
    TImageItem broken;
    EXPECT_THROW(broken.LoadPicture(write("broken.jpg", "not a picture")), std::runtime_error);
    EXPECT_FALSE(broken.HasPicture());
}

// A BMP file is converted on load, so the stored bytes begin with the JPEG start marker.
TEST_F(PictureFiles, BitmapIsStoredAsJpeg) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::blue);
    const QString path = dir.filePath("bild.bmp");
    ASSERT_TRUE(image.save(path, "BMP"));
    TImageItem item;
    item.LoadPicture(path);
    ASSERT_TRUE(item.HasPicture());
    EXPECT_TRUE(item.Jpeg.startsWith("\xFF\xD8"));

    // The picture is written as an "Image" picture attribute whose graphic class is TJPEGImage,
    // and a round trip keeps the bytes and the 20x10 size.
    TBexBinaryStreamData tree;
    item.WriteToTag(tree);
    const auto *picture = dynamic_cast<TBexBinaryPicture *>(tree.FindAttribute("Image"));
    ASSERT_NE(picture, nullptr);
    EXPECT_STREQ(picture->Graphic()->ClassName(), "TJPEGImage");
    TImageItem back;
    roundTrip(item, back);
    EXPECT_EQ(back.Jpeg, item.Jpeg);
    EXPECT_EQ(QImage::fromData(back.Jpeg).size(), QSize(20, 10));
}

TEST(Pictures, RecordWithoutImageStaysWithoutAndBitmapsBecomeJpeg) {
    // Date is stored as a string, which is not read as a date, so the old Date stays. ImageIndex
    // is present without an Image attribute, so the leftover bytes are cleared and writing adds no
    // Image attribute.
    TBexBinaryTag tag;
    TBexBinaryAnsiString::AddValue(tag, "Date", "kein Datum");
    TBexBinaryLongint::AddValue(tag, "ImageIndex", 17);
    TImageItem item;
    item.Date = 5;
    item.Jpeg = "left over";
    item.ReadFromTag(tag);
    EXPECT_EQ(item.Date, 5); // not a date-time attribute: kept
    EXPECT_FALSE(item.HasPicture());
    TBexBinaryTag written;
    item.WriteToTag(written);
    EXPECT_EQ(written.FindAttribute("Image"), nullptr);

    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    // A bitmap stored as the Image attribute is read back as JPEG bytes of the same 4x4 size.
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->SetImage(image);
    TBexBinaryTag withBitmap;
    TBexBinaryPicture::AddValue(withBitmap, "Image", bitmap.get());
    item.ReadFromTag(withBitmap);
    ASSERT_TRUE(item.HasPicture());
    EXPECT_EQ(QImage::fromData(item.Jpeg, "JPEG").size(), QSize(4, 4));
}

// IndexOfImage looks entries up by ImageIndex rather than by position.
TEST(Pictures, ListOperations) {
    TKVNImageList symbols;
    for (int id : {101, 17, 230})
        symbols.Add().ImageIndex = id;
    symbols[1].Jpeg = jpegBytes(Qt::black);
    EXPECT_EQ(symbols.IndexOfImage(17), 1);
    EXPECT_EQ(symbols.IndexOfImage(230), 2);
    EXPECT_EQ(symbols.IndexOfImage(5), -1);

    TKVNImageList target;
    target.Add().Name = "eigenes";
    // AppendCopies adds copies after the existing entries, so the user's entry stays first and
    // symbols[1] lands at 1 + 1 = 2. Assign then replaces the whole list.
    TKVNImageList::AppendCopies(target, symbols);
    ASSERT_EQ(target.Count(), 4);
    EXPECT_EQ(target[0].Name, "eigenes");
    EXPECT_EQ(target[2], symbols[1]);
    target.Assign(symbols);
    EXPECT_TRUE(SameRecords(target, symbols));
}

// ---------------------------------------------------------------------------
// Events

TEST(Events, NewEventHasNothingMeasuredAndRoundTrips) {
    // A new event marks its first 100 values as not measured and leaves Values[100] at zero.
    TEventItem event;
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(event.Values[i], NotMeasured);
    EXPECT_EQ(event.Values[100], 0);
    // Long-double digits and a nested user event must both survive the round trip for the whole
    // event to compare equal.
    event.Values[3] = 7.123456789012345678L;
    event.UserEvents.Add().Caption = "Wasserwechsel";
    TEventItem back;
    roundTrip(event, back);
    EXPECT_TRUE(back == event);
}

// An empty tag keeps every value the event had when it was created, with Date 0.
TEST(Events, MissingOrShortMeasurementDataKeepsCreationValues) {
    TBexBinaryTag tag;
    TEventItem event;
    event.ReadFromTag(tag);
    EXPECT_EQ(event.Date, 0);
    EXPECT_EQ(event.Values[0], NotMeasured);
    EXPECT_EQ(event.Values[100], 0);

    // Upper-case list name. The first item gives 6.5, the item without a value leaves its slot not
    // measured, and the 120 items of 1 fill the slots from 2 on, at least up to Values[100].
    TBexBinaryTag *values = tag.AddTag("MEASUREMENTDATA");
    TBexBinaryExtended::AddValue(*values->AddTag("item"), "Value", 6.5);
    values->AddTag("Item"); // no value
    for (int i = 0; i < 120; ++i)
        TBexBinaryExtended::AddValue(*values->AddTag("Item"), "Value", 1);
    TEventItem read;
    read.ReadFromTag(tag);
    EXPECT_EQ(read.Values[0], 6.5);
    EXPECT_EQ(read.Values[1], NotMeasured);
    EXPECT_EQ(read.Values[100], 1);
}

// The values of events are read through a shortcut for the classes the
// program writes; any other layout reads as the tag's general readers read
// it: other classes, null values, other letter cases, the first of a name.
TEST(Events, OtherClassesNullsAndLetterCasesReadAsTheTagReadsThem) {
    // KIND (3) comes before Kind (9), so the first of a name wins. The first "date" attribute has
    // no value, so Date reads 0, and Time stored as a Double also reads 0.
    TBexBinaryTag tag;
    TBexBinaryShortint::AddValue(tag, "KIND", 3);
    TBexBinaryLongint::AddValue(tag, "Kind", 9);
    tag.AddAttribute<TBexBinaryDateTime>("date");
    TBexBinaryDateTime::AddValue(tag, "Date", 45000.5);
    TBexBinaryDouble::AddValue(tag, "Time", 0.5);
    TBexBinaryShortString::AddValue(tag, "name", "kurz");
    TBexBinaryWideString::AddValue(tag, "Remark", "breit");
    TBexBinaryTag *values = tag.AddTag("Measurementdata");
    TBexBinaryDouble::AddValue(*values->AddTag("Item"), "VALUE", 6.25);
    values->AddTag("Item")->AddAttribute<TBexBinaryExtended>("Value");
    TBexBinarySingle::AddValue(*values->AddTag("Item"), "Value", 1.5f);
    TBexBinaryLongint::AddValue(*values->AddTag("Item"), "Value", 4);
    TBexBinaryExtended::AddValue(*values->AddTag("Item"), "Value", 2.5L);

    TEventItem event;
    event.ReadFromTag(tag);
    EXPECT_EQ(event.Kind, 3);
    EXPECT_EQ(event.Date, 0);
    EXPECT_EQ(event.Time, 0);
    EXPECT_EQ(event.Name, "kurz");
    EXPECT_EQ(event.Remark, "breit");
    // Double, Single and Extended values are read, in any letter case. A null Extended and a
    // Longint leave their slots not measured, as does slot 5, which has no item.
    const long double expected[] = {6.25L, NotMeasured, 1.5L, NotMeasured, 2.5L, NotMeasured};
    for (std::size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(event.Values[i], expected[i]) << i;
}

// Derives from DocumentTest so the program settings changed below are reset after the test.
class VersionOneEvents : public DocumentTest {};

// Slot 0 has no kind and keeps 7.0. Version 2 reads every value unchanged, while version 1
// converts each slot by its kind from the display units. Slot 1, 77, becomes about 24.99975. KH
// and GH share the factor 17.8575 (178.575 gives 10 and 35.715 gives 2). The unmeasured
// temperature in slot 4 stays not measured.
TEST_F(VersionOneEvents, MeasurementsAreConvertedFromTheProgramsDisplayUnits) {
    TSettings &app = AppSettings();
    for (auto &d : app.MSettings)
        d.kind = -1;
    app.MSettings[1].kind = 1; // temperature
    app.MSettings[2].kind = 2; // KH
    app.MSettings[3].kind = 3; // GH
    app.MSettings[4].kind = 1;
    app.TempUnit = 1;
    app.HardnessUnit = 1;

    TEventItem stored;
    stored.Values[0] = 7.0L;
    stored.Values[1] = 77;
    stored.Values[2] = 178.575L;
    stored.Values[3] = 35.715L;
    // slot 4 is a temperature that was not measured
    TBexBinaryStreamData tree;
    stored.WriteToTag(tree);

    TEventItem version2;
    version2.ReadFromTag(tree);
    EXPECT_TRUE(version2 == stored);

    TEventItem version1;
    version1.ReadFromTag(tree, 1);
    EXPECT_EQ(version1.Values[0], 7.0L);
    EXPECT_NEAR(static_cast<double>(version1.Values[1]), 24.99975, 1e-12);
    EXPECT_NEAR(static_cast<double>(version1.Values[2]), 10.0, 1e-12);
    EXPECT_NEAR(static_cast<double>(version1.Values[3]), 2.0, 1e-12);
    EXPECT_EQ(version1.Values[4], NotMeasured);
}

} // namespace
} // namespace korvane::test
