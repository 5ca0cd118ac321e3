/*
 * Exercises the version 3 file reader on bytes built by the test support writer, or built by hand
 * with Version3Bytes. Most tests build a sample tank and set its item count with WithItemCount.
 * They write it with WriteVersion3Tank, read it back through ReadOldTank, and compare the result,
 * the message and the items with what was written. Damage cases change counts, lengths or picture
 * sizes in the bytes and expect Damaged, with the complete items before the damage kept. Further
 * tests cover unit conversion of old items, picture files named by records, amount parsing and
 * opening a file from disk.
 */
#include "legacy/oldtank.h"
#include "settings/settings.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"
#include "support/version3writer.h"

#include <QDir>
#include <gtest/gtest.h>

namespace korvane::test {
namespace {

// Old records that name a picture file are read without looking for it.
constexpr OldTankReadOptions NoPictureFiles{nullptr, false};

OldTankReadOutcome readBytes(const QByteArray &bytes, TOldTank &tank,
                             const OldTankReadOptions &options = NoPictureFiles) {
    return ReadOldTank(bytes, tank, options);
}

// One item of each kind (and one of a kind the program does not know) at
// the given item version.
QList<TOldItem> oneOfEachKind(int itemVersion) {
    QList<TOldItem> items;
    // Kind 2 comes last; in the item version test another record follows it, so its length must be
    // read correctly too.
    for (const std::uint8_t kind : {0, 1, 3, 5, 2})
        items.append(SampleVersion3Item(kind, itemVersion));
    return items;
}

TEST(Version3Reader, EveryFileVersionReadsItsOwnFields) {
    // Each version at which a tank field appears, disappears or changes its
    // size, and the one before it.
    for (const int v : {10, 11, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25,
                        26, 28, 29, 33, 34, 39, 40, 41, 42, 43, 44, 45}) {
        SCOPED_TRACE(v);
        TOldTank written = SampleVersion3Tank(v);
        written.Items = oneOfEachKind(45);
        // The stored item count must match Items; the damage test shows that announcing more items
        // than are written counts as damage.
        written = WithItemCount(written);
        TOldTank read;
        const OldTankReadOutcome outcome = readBytes(WriteVersion3Tank(written), read);
        ASSERT_EQ(outcome.result, OldTankReadResult::Read) << outcome.message.toStdString();
        // A complete read carries no message.
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_EQ(read.Version, v);
        EXPECT_EQ(read.Name, written.Name);
        EXPECT_EQ(read.Filters.size(), written.Filters.size());
        EXPECT_EQ(read.Lights.size(), written.Lights.size());
        EXPECT_EQ(read.Heaters.size(), written.Heaters.size());
        EXPECT_EQ(read.Costs, written.Costs);
        EXPECT_EQ(read.Appointments, written.Appointments);
        ASSERT_EQ(read.Items.size(), 5);
        // Items are compared on their own before the whole tank, so a failure points at the items
        // first.
        EXPECT_TRUE(read.Items == written.Items);
        EXPECT_TRUE(read == written);
    }
}

TEST(Version3Reader, EveryItemVersionReadsItsOwnFields) {
    // Item versions at every boundary of the record's layout, read from a
    // file whose last item sits behind them (a wrong length would move it).
    for (const int iv : {10, 11, 12, 14, 15, 16, 17, 21, 22, 26, 27, 28,
                         29, 30, 31, 32, 36, 37, 38, 39, 41, 42, 44, 45}) {
        SCOPED_TRACE(iv);
        TOldTank written = SampleVersion3Tank(45);
        written.Items = oneOfEachKind(iv);
        // A version 45 record placed after all the varied ones; it only reads back equal if every
        // record before it was read with the right length.
        written.Items.append(SampleVersion3Item(0, 45));
        written = WithItemCount(written);
        TOldTank read;
        const OldTankReadOutcome outcome = readBytes(WriteVersion3Tank(written), read);
        ASSERT_EQ(outcome.result, OldTankReadResult::Read) << outcome.message.toStdString();
        ASSERT_EQ(read.Items.size(), written.Items.size());
        for (qsizetype i = 0; i < read.Items.size(); ++i)
            EXPECT_TRUE(read.Items[i] == written.Items[i]) << "item " << i;
        // Values per record are 12 at item version 10, 13 from 11 to 27, and 100 from 28 on; e.g.
        // iv 17 expects 13.
        EXPECT_EQ(read.Items[0].ValueCount, iv >= 28 ? 100 : iv > 10 ? 13 : 12);
        EXPECT_EQ(read.Items[0].Version, iv);
    }
}

// A file of version 18 put together by hand, field after field, without the
// tank writer: the first version with light slots, still without filter
// slots, notes, osmosis and water ranges.
TEST(Version3Reader, HandMadeVersion18File) {
    // Version3Bytes appends one field per call in file order, so the calls below spell out the
    // version 18 layout the reader must follow.
    Version3Bytes b;
    // The number 4 and the name become Number and Name; the second of the four sizes that follow
    // is the expected Width of 80.
    b.str("KV18").str("").i32(4).str("Becken 4").date(36000.5);
    b.f32(112).f32(80).f32(35).f32(40);
    b.str("Innenfilter").str("Mini").i32(2);
    b.str("Stab").i32(75);
    b.str("Röhre").i32(18).i32(10).i32(2).date(35900).i32(6);
    b.i32(1).i32(10).i32(0).i32(0).i32(0).str("");
    // Sixteen choice bytes of 1, which come back unchanged as StatsChoices.
    b.raw(QByteArray(16, '\1'));
    b.i32(0); // reserved, version 14 on
    // Six light slots with only the first filled, matching the six Lights the reader returns.
    for (int i = 0; i < 6; ++i)
        b.str(i == 0 ? "Tageslicht" : "")
            .i32(0)
            .i32(i == 0 ? 30 : 0)
            .i32(12)
            .i32(i == 0 ? 6 : 0)
            .date(36001);
    // One fish record of item version 10: no particulars, twelve values.
    b.str("IT10").u8(0).str("Danio rerio").str("Zebrabärbling");
    // Among these fields are Females 4 and MalePrice 0.99, both checked below.
    b.i32(3).i32(4).i32(0).f32(4).f32(4.5f).f32(0).i32(6).f32(0).str("Zoo").f32(0.99f);
    b.date(36002);
    // The 32 floats 0 to 31; the checks KeepRanges[1] == 1 and BreedRanges[0] == 16 show that the
    // keep ranges start at the first float and the breed ranges at the seventeenth.
    for (int i = 0; i < 32; ++i)
        b.f32(static_cast<float>(i));
    b.raw(QByteArray(4 + 5 + 5, '\0'));
    b.str("Bemerkung").i32(0).i32(0).str("");
    // Twelve values of 7 + i, except slot 2, which stores 0: Values[0] becomes 7, Values[11]
    // becomes 18, Values[2] becomes OldNoValue, and slot 12, beyond the twelve, stays OldNoValue.
    for (int i = 0; i < 12; ++i)
        b.f32(i == 2 ? 0.0f : 7.0f + static_cast<float>(i));

    TOldTank tank;
    const OldTankReadOutcome outcome = readBytes(b.bytes(), tank);
    ASSERT_EQ(outcome.result, OldTankReadResult::Read) << outcome.message.toStdString();
    EXPECT_EQ(tank.Number, 4);
    EXPECT_EQ(tank.Name, "Becken 4");
    EXPECT_EQ(tank.Width, 80);
    EXPECT_EQ(tank.LegacyFilterCount, 2);
    EXPECT_EQ(tank.LegacyLightName, "Röhre");
    EXPECT_EQ(tank.LegacyLightChange, 6);
    EXPECT_EQ(tank.WaterChangeInterval, 10);
    EXPECT_EQ(tank.StatsChoices, QByteArray(16, '\1'));
    EXPECT_FALSE(tank.HasWaterRanges);
    EXPECT_TRUE(tank.Filters.isEmpty());
    EXPECT_TRUE(tank.Heaters.isEmpty());
    ASSERT_EQ(tank.Lights.size(), 6);
    EXPECT_EQ(tank.Lights[0].Name, "Tageslicht");
    EXPECT_EQ(tank.Lights[0].EPower, 30);
    EXPECT_EQ(tank.Lights[0].ChangeMonths, 6);
    EXPECT_EQ(tank.Lights[0].Date, 36001);
    ASSERT_EQ(tank.Items.size(), 1);
    const TOldItem &fish = tank.Items[0];
    EXPECT_EQ(fish.ComName, "Zebrabärbling");
    EXPECT_EQ(fish.Females, 4);
    EXPECT_EQ(fish.MalePrice, 0.99f);
    EXPECT_EQ(fish.KeepRanges[1], 1);
    EXPECT_EQ(fish.BreedRanges[0], 16);
    EXPECT_EQ(fish.EventRemark, "Bemerkung");
    EXPECT_EQ(fish.ValueCount, 12);
    EXPECT_EQ(fish.Values[0], 7);
    EXPECT_EQ(fish.Values[2], OldNoValue); // 0 meant "not measured"
    EXPECT_EQ(fish.Values[11], 18);
    EXPECT_EQ(fish.Values[12], OldNoValue);
}

TEST(Version3Reader, RefusesWhatIsNoVersion3FileOrTooNew) {
    struct Case {
        const char *name;
        QByteArray bytes;
        OldTankReadResult result;
        QString message;
    };
    // A valid tank apart from its header, which must be refused as too new.
    TOldTank newer = SampleVersion3Tank(45);
    newer.Header = "KV46";
    const QByteArray tooNew = WriteVersion3Tank(newer);
    // The last case puts a length field of 1 << 30 in front of only four bytes, which must be
    // refused rather than read past the end.
    const QList<Case> cases = {
        {"version 46", tooNew, OldTankReadResult::TooNew,
         "This is a new fileversion. Please update Korvane"},
        {"other letters", Version3Bytes().str("XY45").str("").bytes(),
         OldTankReadResult::WrongFormat, "Wrong fileformat !"},
        {"no number", Version3Bytes().str("KVab").str("").bytes(), OldTankReadResult::WrongFormat,
         "Wrong fileformat !"},
        {"empty file", QByteArray(), OldTankReadResult::WrongFormat, "Wrong fileformat !"},
        {"header longer than the file", Version3Bytes().i32(1 << 30).raw("KV45").bytes(),
         OldTankReadResult::WrongFormat, "Wrong fileformat !"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TOldTank tank;
        // A name set beforehand that must be gone afterwards: on refusal the target holds nothing
        // from the file and nothing from before.
        tank.Name = "vorher";
        const OldTankReadOutcome outcome = readBytes(c.bytes, tank);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_TRUE(tank.Name.isEmpty()); // nothing of the file is taken
        EXPECT_TRUE(tank.Items.isEmpty());
    }
}

TEST(Version3Reader, DamagedFilesKeepTheCompleteItemsBeforeTheDamage) {
    // Three complete items of kinds 0, 3 and 1, so the cases can keep none, one or all three of
    // them.
    TOldTank base = SampleVersion3Tank(45);
    base.Items = {SampleVersion3Item(0, 45), SampleVersion3Item(3, 45), SampleVersion3Item(1, 45)};
    base = WithItemCount(base);

    struct Case {
        const char *name;
        std::function<QByteArray()> bytes;
        int itemsKept;
    };
    // Writes base with only its second item changed.
    const auto withSecondItem = [&](const std::function<void(TOldItem &)> &change) {
        TOldTank tank = base;
        change(tank.Items[1]);
        return WriteVersion3Tank(tank);
    };
    // The picture of the second item claims more than the file holds.
    const auto hugePicture = [&](std::int32_t size) {
        // Writes the tank with the first item only, then the second item with its 4-byte picture
        // size replaced by size, then the unchanged third item.
        TOldTank head = base;
        head.Items.resize(1);
        QByteArray bytes = WriteVersion3Tank(head);
        QByteArray second = WriteVersion3Item(base.Items[1]);
        const QByteArray picture = base.Items[1].Picture;
        // The picture and the size field in front of it are the last bytes of the written item, so
        // both are cut off before the new size is put in.
        second.chop(picture.size() + 4);
        bytes += second + Version3Bytes().i32(size).bytes() + picture;
        return bytes + WriteVersion3Item(base.Items[2]);
    };
    const QList<Case> cases = {
        {"item picture larger than the rest", [&] { return hugePicture(0x7FFFFFFF); }, 1},
        {"item picture one byte too large",
         [&] {
             // One byte more than the picture and the whole third item that follow the size field,
             // so the claim just misses fitting in the file.
             return hugePicture(static_cast<std::int32_t>(
                 base.Items[1].Picture.size() + WriteVersion3Item(base.Items[2]).size() + 1));
         },
         1},
        {"negative picture size", [&] { return hugePicture(-5); }, 1},
        {"item tag without a version",
         [&] { return withSecondItem([](TOldItem &item) { item.Tag = "ITxx"; }); }, 1},
        {"fewer items than announced",
         [&] {
             // ItemCount 5 with three items written: all three are kept, and the two missing items
             // make the file damaged.
             TOldTank tank = base;
             tank.ItemCount = 5;
             return WriteVersion3Tank(tank);
         },
         3},
        {"negative item count",
         [&] {
             TOldTank tank = base;
             tank.ItemCount = -1;
             return WriteVersion3Tank(tank);
         },
         0},
        {"tank picture larger than the rest",
         [&] {
             // A tank without items whose picture size claims 1 << 30 bytes; there are no items to
             // keep.
             TOldTank tank = base;
             tank.Items.clear();
             QByteArray bytes = WriteVersion3Tank(tank);
             bytes.chop(tank.Picture.size() + 4);
             return bytes + Version3Bytes().i32(1 << 30).bytes() + tank.Picture;
         },
         0},
        {"negative length of the tank name",
         [&] {
             // The last field, -4, sits where the tank name's length is read.
             return Version3Bytes().str("KV45").str("").i32(0).i32(0).i32(0).i32(3).i32(-4).bytes();
         },
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TOldTank tank;
        const OldTankReadOutcome outcome = readBytes(c.bytes(), tank);
        // Every damage case reports Damaged with a message and keeps exactly the expected leading
        // items, each equal to its original.
        EXPECT_EQ(outcome.result, OldTankReadResult::Damaged);
        EXPECT_FALSE(outcome.message.isEmpty());
        ASSERT_EQ(tank.Items.size(), c.itemsKept);
        for (int i = 0; i < c.itemsKept; ++i)
            EXPECT_TRUE(tank.Items[i] == base.Items[i]);
    }
}

TEST(Version3Reader, ImpossibleCountsAreDamageNotAllocations) {
    // Counts of cost strings and appointments are checked against the bytes
    // that remain before anything is read for them.
    TOldTank tank = SampleVersion3Tank(45);
    tank.Costs.clear();
    tank.Appointments.clear();
    tank.HasPicture = false;
    const QByteArray plain = WriteVersion3Tank(tank);
    // The end of the file: cost count, appointment count, picture flag.
    const qsizetype tail = 4 + 4 + 1;
    // Each case overwrites one 4-byte count in place: the cost count 9 bytes from the end, or the
    // appointment count 5 bytes from the end.
    for (const auto &[name, at, count] :
         std::initializer_list<std::tuple<const char *, qsizetype, std::int32_t>>{
             {"cost count", plain.size() - tail, 0x7FFFFFFF},
             {"negative cost count", plain.size() - tail, -1},
             {"appointment count", plain.size() - tail + 4, 1000000},
         }) {
        SCOPED_TRACE(name);
        QByteArray bytes = plain;
        bytes.replace(at, 4, Version3Bytes().i32(count).bytes());
        TOldTank read;
        EXPECT_EQ(readBytes(bytes, read).result, OldTankReadResult::Damaged);
    }
    // The unchanged bytes read fine, so the failures above come from the counts alone.
    TOldTank read;
    EXPECT_EQ(readBytes(plain, read).result, OldTankReadResult::Read);
}

TEST(Version3Reader, AFileCutAnywhereIsNeverReadAsWhole) {
    TOldTank full = SampleVersion3Tank(43);
    // Items of different versions give records of different lengths.
    full.Items = {SampleVersion3Item(0, 40), SampleVersion3Item(3, 28), SampleVersion3Item(5, 43)};
    full = WithItemCount(full);
    const QByteArray bytes = WriteVersion3Tank(full);
    // Where each item record ends.
    QList<qsizetype> itemEnds;
    // The item records fill the end of the file, so their ends are found by stepping back from the
    // last byte by each record's written length.
    qsizetype end = bytes.size();
    for (qsizetype i = full.Items.size() - 1; i >= 0; --i) {
        itemEnds.prepend(end);
        end -= WriteVersion3Item(full.Items[i]).size();
    }
    // Tries every proper prefix, from empty to one byte short; a cut exactly at an item end keeps
    // that item, e.g. a cut at itemEnds[0] keeps exactly one item.
    for (qsizetype cut = 0; cut < bytes.size(); ++cut) {
        TOldTank tank;
        const OldTankReadOutcome outcome = readBytes(bytes.left(cut), tank);
        // Any prefix must fail with a message and must never pass as a whole file.
        ASSERT_NE(outcome.result, OldTankReadResult::Read) << "cut at " << cut;
        ASSERT_FALSE(outcome.message.isEmpty()) << "cut at " << cut;
        qsizetype complete = 0;
        while (complete < itemEnds.size() && itemEnds[complete] <= cut)
            ++complete;
        ASSERT_EQ(tank.Items.size(), complete) << "cut at " << cut;
        for (qsizetype i = 0; i < complete; ++i)
            ASSERT_TRUE(tank.Items[i] == full.Items[i]) << "cut at " << cut;
    }
}

TEST(Version3Reader, CostCategoriesComeFromTheListOrTheString) {
    // Both versions must give the same cost texts and categories, whichever way the category is
    // stored.
    for (const int v : {39, 40}) {
        SCOPED_TRACE(v);
        TOldTank read;
        ASSERT_TRUE(readBytes(WriteVersion3Tank(SampleVersion3Tank(v)), read).ok());
        ASSERT_GE(read.Costs.size(), 2);
        EXPECT_EQ(read.Costs[0].DateText, "03.02.2001");
        EXPECT_EQ(read.Costs[0].Text, "Futter");
        EXPECT_EQ(read.Costs[0].AmountText, "12,50");
        EXPECT_EQ(read.Costs[0].CategoryText, "0");
        EXPECT_EQ(read.Costs[1].CategoryText, "1");
        EXPECT_FALSE(read.Costs[0].Raw.contains("*#*0") && v < 40);
    }
}

TEST(Version3Reader, AmountsAcceptEitherDecimalSeparator) {
    // Either a comma or a dot works as the decimal separator, and blanks around the number are
    // ignored; a text that mixes both, such as 1.234,5, is refused, and amount is 0 after every
    // refused case.
    const struct {
        const char *text;
        bool ok;
        double amount;
    } cases[] = {{"12,50", true, 12.5}, {"-12.50", true, -12.5}, {" 3 ", true, 3},
                 {"abc", false, 0},     {"", false, 0},          {"1.234,5", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        double amount = 0;
        EXPECT_EQ(ParseOldAmount(c.text, amount), c.ok);
        EXPECT_DOUBLE_EQ(amount, c.amount);
    }
}

TEST(Version3Reader, AppointmentsOfKindTenAndAboveAreDropped) {
    TOldTank tank = SampleVersion3Tank(45);
    // Kinds 9 and 3 are kept in their order and kind 10 is dropped; the weekday 2 of the last one
    // is kept as well.
    tank.Appointments = {{"TERM_12", 9, "neun", 0, 37000, 0, 0, "a", false},
                         {"TERM_12", 10, "zehn", 0, 37000, 0, 0, "b", false},
                         {"TERM_12", 3, "drei", 0, 37000, 2, 1, "c", false}};
    TOldTank read;
    ASSERT_TRUE(readBytes(WriteVersion3Tank(tank), read).ok());
    ASSERT_EQ(read.Appointments.size(), 2);
    EXPECT_EQ(read.Appointments[0].Caption, "neun");
    EXPECT_EQ(read.Appointments[1].Caption, "drei");
    EXPECT_EQ(read.Appointments[1].Weekday, 2);
}

TEST(Version3Reader, SaleAmountIsATenByteFloat) {
    // 1.0 as a 10-byte float: explicit integer bit, exponent 0x3FFF.
    const QByteArray one("\0\0\0\0\0\0\0\x80\xFF\x3F", 10);
    EXPECT_EQ(Version3Bytes().ext(1.0).bytes(), one);
    // Each amount, including 1234567.89, must come back exactly, since EXPECT_EQ compares without
    // tolerance.
    for (const double amount : {1.0, 12.5, -0.75, 0.0, 1234567.89}) {
        SCOPED_TRACE(amount);
        TOldTank tank = SampleVersion3Tank(45);
        tank.Items = {SampleVersion3Item(3, 45)};
        tank.Items[0].SaleAmount = amount;
        TOldTank read;
        ASSERT_TRUE(readBytes(WriteVersion3Tank(WithItemCount(tank)), read).ok());
        EXPECT_EQ(read.Items[0].SaleAmount, amount);
    }
}

TEST(Version3Reader, OldItemsAreInTheDisplayUnitsOfTheSettings) {
    TSettings inches;
    inches.LengthUnit = 1; // inch
    inches.VolUnit = 1;    // U.S. gallon
    // Records up to item version 28 hold lengths and volumes in the units of the passed settings
    // and are converted; version 29 comes back as written, with 3.5, 60 and 50. For example, 60 in
    // × 2.54 = 152.4, kept as 152, and 50 gallons give 189.
    const struct {
        int iv;
        float length;
        std::int32_t minLength;
        std::int32_t water;
        float zeroValue;
    } cases[] = {
        {27, 3.5f * 2.54f, 152, 189, OldNoValue}, // 60 in, 50 gal
        {28, 3.5f * 2.54f, 152, 189, OldNoValue},
        {29, 3.5f, 60, 50, 0.0f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.iv);
        TOldTank tank = SampleVersion3Tank(45);
        tank.Items = {SampleVersion3Item(3, c.iv)};
        // The stored zero becomes OldNoValue only at item versions 27 and 28 and stays 0 at 29,
        // while Values[5] of 5.5 is unchanged in every case.
        tank.Items[0].Values[4] = 0;
        TOldTank read;
        ASSERT_TRUE(
            ReadOldTank(WriteVersion3Tank(WithItemCount(tank)), read, {&inches, false}).ok());
        const TOldItem &item = read.Items[0];
        EXPECT_FLOAT_EQ(item.MaleLength, c.length);
        EXPECT_EQ(item.MinTankLength, c.minLength);
        EXPECT_EQ(item.WaterAmount, c.water);
        EXPECT_EQ(item.Values[4], c.zeroValue);
        EXPECT_EQ(item.Values[5], 5.5f);
    }
}

TEST(Version3Reader, OldSpeciesRecordsLoadTheirPictureFile) {
    TempInstallation installation;
    // The picture file the records below name; its content is the text JPEGDATA.
    installation.writeFile("fishimg/neon.jpg", "JPEGDATA");
    FakeUserDialogs dialogs;
    // A found file is loaded for the fish and for the invertebrate, backslash separators included;
    // a missing file gives a message for the plant but not for the event; item version 29 loads
    // nothing even though the file exists.
    const struct {
        const char *name;
        std::uint8_t kind;
        int iv;
        QString path;
        QByteArray picture;
        QStringList messages;
    } cases[] = {
        {"fish with its picture", 0, 20, installation.path("fishimg/neon.jpg"), "JPEGDATA", {}},
        {"plant with a missing picture",
         1,
         28,
         installation.path("fishimg/fehlt.jpg"),
         {},
         {"Image for \"Paracheirodon innesi/Neonsalmler\" was not found, please load it again."}},
        {"invertebrate, Windows separators",
         5,
         25,
         QDir::toNativeSeparators(installation.path("fishimg/neon.jpg")).replace('/', '\\'),
         "JPEGDATA",
         {}},
        {"event with a missing picture", 3, 20, installation.path("fishimg/fehlt.jpg"), {}, {}},
        {"newer record names no file to load",
         0,
         29,
         installation.path("fishimg/neon.jpg"),
         {},
         {}},
        {"no path", 0, 20, QString(), {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Messages from the previous case are cleared, so each case sees only its own.
        dialogs.clear();
        TOldTank tank = SampleVersion3Tank(45);
        tank.Items = {SampleVersion3Item(c.kind, c.iv)};
        tank.Items[0].PicturePath = c.path;
        TOldTank read;
        // No options are passed here, so the reader looks for the picture files, unlike the other
        // tests, which use NoPictureFiles.
        ASSERT_TRUE(ReadOldTank(WriteVersion3Tank(WithItemCount(tank)), read).ok());
        EXPECT_EQ(read.Items[0].Picture, c.picture);
        EXPECT_EQ(dialogs.texts(), c.messages);
    }
}

TEST(Version3Reader, ReadsFromAFile) {
    TempInstallation installation;
    TOldTank tank = SampleVersion3Tank(45);
    tank.Items = oneOfEachKind(45);
    const QString file = installation.path("alt.kvn");
    writeFileBytes(file, WriteVersion3Tank(WithItemCount(tank)));
    TOldTank read;
    ASSERT_TRUE(ReadOldTankFile(file, read, NoPictureFiles).ok());
    // The tank read from disk equals what was written, item count included.
    EXPECT_TRUE(read == WithItemCount(tank));

    // A missing file gives CannotOpen with a message that names the file.
    const OldTankReadOutcome missing =
        ReadOldTankFile(installation.path("fehlt.kvn"), read, NoPictureFiles);
    EXPECT_EQ(missing.result, OldTankReadResult::CannotOpen);
    EXPECT_TRUE(missing.message.contains("fehlt.kvn"));
}

} // namespace
} // namespace korvane::test
