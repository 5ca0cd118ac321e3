// The tag tree in memory: lookups, name rules, typed reads, text forms and
// the owning collections.
#include "storage/bexbinarystreamdata.h"

#include <QLocale>
#include <functional>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace korvane;

// Each attribute class gets one value under its own class name. The table below then checks that
// each typed read answers only for its own group of classes. Blob, Currency, Comp and Char answer
// none of the reads, so every read of them gives the caller's default.
TEST(BexTree, ReadsAcceptOnlyTheirOwnTypes) {
    TBexBinaryTag tag;
    TBexBinaryBlob::AddValue(tag, "Blob", QByteArray("x"));
    TBexBinaryBoolean::AddValue(tag, "Boolean", true);
    TBexBinaryCurrency::AddValue(tag, "Currency", 10000);
    TBexBinaryDateTime::AddValue(tag, "DateTime", 2.0);
    TBexBinaryReal48::AddValue(tag, "Real48", 2.0);
    TBexBinarySingle::AddValue(tag, "Single", 2.0f);
    TBexBinaryDouble::AddValue(tag, "Double", 2.0);
    TBexBinaryExtended::AddValue(tag, "Extended", 2.0L);
    TBexBinaryComp::AddValue(tag, "Comp", 2);
    TBexBinaryByte::AddValue(tag, "Byte", 2);
    TBexBinaryShortint::AddValue(tag, "Shortint", 2);
    TBexBinaryChar::AddValue(tag, "Char", '2');
    TBexBinaryWord::AddValue(tag, "Word", 2);
    TBexBinarySmallint::AddValue(tag, "Smallint", 2);
    TBexBinaryLongword::AddValue(tag, "Longword", 2);
    TBexBinaryLongint::AddValue(tag, "Longint", 2);
    TBexBinaryInt64::AddValue(tag, "Int64", 2);
    TBexBinaryAnsiString::AddValue(tag, "AnsiString", QStringLiteral("2"));
    TBexBinaryWideString::AddValue(tag, "WideString", QStringLiteral("2"));
    TBexBinaryShortString::AddValue(tag, "ShortString", QStringLiteral("2"));

    // Which read delivers the stored value (anything else gives the default).
    enum Reader { None, Boolean, DateTime, Float, Integer, String };
    // Each entry pairs a name added above with the one read expected to deliver its stored value;
    // None means all five reads fall back to their defaults.
    const struct {
        const char *name;
        Reader reader;
    } cases[] = {{"Blob", None},         {"Boolean", Boolean},   {"Currency", None},
                 {"DateTime", DateTime}, {"Real48", Float},      {"Single", Float},
                 {"Double", Float},      {"Extended", Float},    {"Comp", None},
                 {"Byte", Integer},      {"Shortint", Integer},  {"Char", None},
                 {"Word", Integer},      {"Smallint", Integer},  {"Longword", Integer},
                 {"Longint", Integer},   {"Int64", Integer},     {"AnsiString", String},
                 {"WideString", String}, {"ShortString", String}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The stored Boolean is true and the default is false, so a true result can only come from
        // the Boolean attribute itself.
        EXPECT_EQ(tag.ReadBoolean(c.name, false), c.reader == Boolean);
        EXPECT_EQ(tag.ReadDateTime(c.name, -1), c.reader == DateTime ? 2.0 : -1.0);
        // ReadFloat compares as long double, so Real48, Single, Double and Extended must all give
        // back exactly 2.
        EXPECT_EQ(tag.ReadFloat(c.name, -1), c.reader == Float ? 2.0L : -1.0L);
        // The default -1 can't be mistaken for the stored 2, so any integer class that wrongly
        // answered or wrongly refused shows up here.
        EXPECT_EQ(tag.ReadInteger(c.name, -1), c.reader == Integer ? 2 : -1);
        EXPECT_EQ(tag.ReadString(c.name, QStringLiteral("-")),
                  c.reader == String ? QStringLiteral("2") : QStringLiteral("-"));
    }

    // The default for a missing name, a null value and a convertible other type.
    TBexBinaryTag other;
    // A name that is not present gives the default.
    EXPECT_EQ(other.ReadInteger("Number", 5), 5);
    // AddAttribute without a value leaves the attribute null, and the next read shows that a null
    // attribute also gives the default.
    other.AddAttribute<TBexBinaryLongint>("Number");
    EXPECT_EQ(other.ReadInteger("Number", 5), 5);
    TBexBinaryTag third;
    TBexBinaryDouble::AddValue(third, "Number", 7.0);
    // A Double holding 7.0 is not converted for ReadInteger; the default 5 comes back.
    EXPECT_EQ(third.ReadInteger("Number", 5), 5);
    // Sign and zero extension.
    TBexBinaryTag ints;
    // The largest Word must read as 65535 (zero extended), not as -1.
    TBexBinaryWord::AddValue(ints, "w", 65535);
    // Smallint -1 and Shortint -1 must keep their sign when widened.
    TBexBinarySmallint::AddValue(ints, "s", -1);
    TBexBinaryShortint::AddValue(ints, "t", -1);
    // 0xFFFFFFFF as Longword must come back as 4294967295, so ReadInteger's result holds more than
    // 32 bits and zero extends this class.
    TBexBinaryLongword::AddValue(ints, "l", 0xFFFFFFFFu);
    EXPECT_EQ(ints.ReadInteger("w", 0), 65535);
    EXPECT_EQ(ints.ReadInteger("s", 0), -1);
    EXPECT_EQ(ints.ReadInteger("t", 0), -1);
    EXPECT_EQ(ints.ReadInteger("l", 0), 4294967295LL);
}

// Tag and attribute lookups fold only the letters A to Z. Any other character must match exactly,
// even where a language would treat it as the same letter.
TEST(BexTree, LookupsIgnoreTheCaseOfAsciiLettersOnly) {
    TBexBinaryTag root;
    TBexBinaryTag *item = root.AddTag("Item");
    TBexBinaryTag *umlaut = root.AddTag(u"Ä");
    TBexBinaryLongint::AddValue(root, "Latname", 1);
    TBexBinaryLongint::AddValue(root, u"Größe", 2);
    EXPECT_EQ(root.FindTag("item"), item);
    EXPECT_EQ(root.FindTag(QStringLiteral("ITEM")), item);
    // "ä" is not folded to "Ä", so the lookup fails.
    EXPECT_EQ(root.FindTag(u"ä"), nullptr);
    EXPECT_EQ(root.FindTag(u"Ä"), umlaut);
    EXPECT_EQ(root.FindTag("Missing"), nullptr);
    EXPECT_EQ(root.ReadInteger("LATNAME", 0), 1);
    // ß is not expanded to SS, so "GRÖSSE" does not find "Größe".
    EXPECT_EQ(root.ReadInteger(u"GRÖSSE", 0), 0);
    // Ö and ö differ outside ASCII, so this lookup fails too.
    EXPECT_EQ(root.ReadInteger(u"grÖße", 0), 0);
    // Only the ASCII letters differ in case here, so the attribute is found with value 2.
    EXPECT_EQ(root.ReadInteger(u"GRößE", 0), 2);
    // The name "Ä" is held as the single byte shown, not as a multi-byte sequence.
    EXPECT_EQ(umlaut->NameBytes(), QByteArrayView("\xC4"));
}

// A recursive search lists each matching tag before the tags below it, and it finishes a tag's
// subtree before moving to the next sibling. It also looks inside tags that do not match
// themselves.
TEST(BexTree, FindTagsRecursiveIsDepthFirst) {
    TBexBinaryTag root;
    TBexBinaryTag *first = root.AddTag("Item");
    // Setting the same name again must not disturb the tag or its place.
    first->SetName("Item");
    TBexBinaryTag *a = first->AddTag("Item");
    TBexBinaryTag *b = first->AddTag("ITEM");
    TBexBinaryTag *c = b->AddTag("item");
    first->AddTag("Other");
    TBexBinaryTag *second = root.AddTag("Item");
    root.AddTag("Other")->AddTag("Item");
    // A non-recursive FindTags for "Other" finds only the root's direct child, not the "Other"
    // under first; its single child is the Item expected last.
    TBexBinaryTag *last = root.FindTags("Other").Items(0)->Tags(0);

    // Expected order: first, then its children a and b, then c below b, then the root's second
    // Item, then the Item found inside the root's "Other".
    const TBexBinaryTagList found = root.FindTags("Item", true);
    const std::vector<TBexBinaryTag *> expected = {first, a, b, c, second, last};
    ASSERT_EQ(found.Count(), int(expected.size()));
    for (int i = 0; i < found.Count(); ++i)
        EXPECT_EQ(found.Items(i), expected[i]) << i;
    // Without the flag, only direct children match, compared without ASCII case.
    const TBexBinaryTagList direct = root.FindTags("item");
    ASSERT_EQ(direct.Count(), 2);
    EXPECT_EQ(direct.Items(0), first);
    EXPECT_EQ(direct.Items(1), second);
}

// Attribute names must be unique within one tag and must not contain a dot. A clashing or invalid
// name is replaced by "_", or by "_2", "_3" and so on when the shorter forms are taken.
TEST(BexTree, AttributeNameRules) {
    TBexBinaryTag tag;
    TBexBinaryLongint::AddValue(tag, "Name", 1);
    // The second "Name" is renamed to "_", so a read of "Name" still reaches the first attribute
    // and gives 1.
    TBexBinaryLongint *second = TBexBinaryLongint::AddValue(tag, "Name", 2);
    EXPECT_EQ(second->ItemName(), QStringLiteral("_"));
    EXPECT_EQ(tag.ReadInteger("Name", 0), 1);

    // "a.b" is invalid because of the dot, and "_" is already taken, so the attribute becomes
    // "_2".
    TBexBinaryAttribute *dotted = tag.AddAttribute<TBexBinaryLongint>("a.b");
    EXPECT_EQ(dotted->ItemName(), QStringLiteral("_2"));
    // An empty name is replaced as well; with "_" and "_2" used, it becomes "_3".
    TBexBinaryAttribute *nameless = tag.AddAttribute<TBexBinaryLongint>("");
    EXPECT_EQ(nameless->ItemName(), QStringLiteral("_3"));
    // Refused because another attribute in the tag is already called exactly "Name".
    EXPECT_FALSE(nameless->SetItemName("Name"));
    EXPECT_TRUE(nameless->SetItemName("name")); // unique by exact comparison
    EXPECT_TRUE(nameless->SetItemName("name")); // its own name is no conflict
    // A dotted name is refused, and the previous name "name" stays, as the next line confirms.
    EXPECT_FALSE(nameless->SetItemName("x.y"));
    EXPECT_EQ(nameless->ItemName(), QStringLiteral("name"));

    // An attribute of its own takes any valid name.
    TBexBinaryLongint alone;
    // An attribute outside any tag starts with an empty name.
    EXPECT_EQ(alone.ItemName(), QString());
    EXPECT_TRUE(alone.SetItemName("Frei"));

    // In strict mode ValidateName only reports validity and leaves the name alone. Otherwise it
    // strips the dots, turns an empty result into "_" and reports success. For example, "a.b.c"
    // becomes "abc" and "..." becomes "_".
    const struct {
        const char *input;
        bool strict;
        bool valid;
        const char *result;
    } cases[] = {{"abc", true, true, "abc"}, {"a.b", true, false, "a.b"},
                 {"", true, false, ""},      {"a.b.c", false, true, "abc"},
                 {"", false, true, "_"},     {"...", false, true, "_"}};
    for (const auto &c : cases) {
        QByteArray name(c.input);
        EXPECT_EQ(TBexBinaryAttributes::ValidateName(name, c.strict), c.valid) << c.input;
        EXPECT_EQ(name, QByteArray(c.result)) << c.input;
    }

    // Assign copies null state, name (strict) and, for the same class, the value.
    TBexBinaryTag target;
    // The target already holds "Other" (value 9) and "Name", so the copy cannot take the source's
    // name.
    TBexBinaryLongint *copy = TBexBinaryLongint::AddValue(target, "Other", 9);
    TBexBinaryLongint::AddValue(target, "Name", 0);
    // The source is the tag's first attribute, "Name" with value 1. Its name is refused as taken,
    // so the copy keeps "Other" and takes only the value 1.
    copy->Assign(*tag.Attributes().Items(0));
    EXPECT_EQ(copy->ItemName(), QStringLiteral("Other")); // "Name" is taken here
    EXPECT_EQ(copy->GetValue(), 1);
    // Assigning from a null Longint to a Double copies the null state, but not the value, since
    // the classes differ; 4.0 stays behind the null.
    TBexBinaryDouble *differentClass = TBexBinaryDouble::AddValue(target, "D", 4.0);
    TBexBinaryLongint nullSource;
    differentClass->Assign(nullSource);
    EXPECT_TRUE(differentClass->IsNull());
    EXPECT_EQ(differentClass->GetValue(), 4.0);
}

// Either comma or point may be the decimal separator. The other one then groups digits in threes
// before it. Text that fits neither pattern is refused and leaves the attribute as it was.
TEST(BexTree, FloatTextAcceptsBothSeparators) {
    const struct {
        const char *text;
        // Examples: "1.234,5" gives 1234.5; "1.234" has a single point, so it is read as a decimal
        // point, giving 1.234. "12,34.5" is refused because "34" is not a group of three digits.
        double value; // 99 means the text is refused
    } cases[] = {{"1,5", 1.5},
                 {"1.5", 1.5},
                 {"1.234,5", 1234.5},
                 {"1,234.5", 1234.5},
                 {"1,234,567.25", 1234567.25},
                 {"-3e2", -300},
                 {"1.234", 1.234},
                 {"12,34.5", 99},
                 {"1.2.3", 99},
                 {"1,2,3", 99},
                 {"1.5,3", 99},
                 {"abc", 99},
                 {"", 99},
                 {"1,5x", 99},
                 {"1234,", 1234}};
    for (const auto &c : cases) {
        TBexBinaryDouble attribute;
        // 99 is set first so that refused text shows up as an unchanged value.
        attribute.SetValue(99);
        attribute.SetAsText(QString::fromLatin1(c.text));
        EXPECT_EQ(attribute.GetValue(), c.value) << c.text;
        // Refused text never makes the attribute null.
        EXPECT_FALSE(attribute.IsNull());
    }
    // A new attribute given refused text ends up non-null holding 0.
    TBexBinaryDouble fresh;
    fresh.SetAsText(QStringLiteral("nonsense"));
    EXPECT_FALSE(fresh.IsNull());
    EXPECT_EQ(fresh.GetValue(), 0.0);
}

// Under the German locale, text forms use "Ja"/"Nein", a decimal comma and day.month.year dates.
// The time is added only when the day fraction is non-zero. Each non-null text must also parse
// back to the same text.
TEST(BexTree, TextForms) {
    // The default locale is process-wide; the last line restores the C locale so that later checks
    // are not affected.
    QLocale::setDefault(QLocale::German);
    TBexBinaryTag tag;
    const struct {
        TBexBinaryAttribute *attribute;
        QString text;
    } cases[] = {
        {TBexBinaryBoolean::AddValue(tag, "a", true), QStringLiteral("Ja")},
        {TBexBinaryBoolean::AddValue(tag, "b", false), QStringLiteral("Nein")},
        {TBexBinaryDouble::AddValue(tag, "c", 0.1), QStringLiteral("0,1")},
        {TBexBinaryExtended::AddValue(tag, "d", -2.5L), QStringLiteral("-2,5")},
        {TBexBinarySmallint::AddValue(tag, "e", -1), QStringLiteral("-1")},
        {TBexBinaryChar::AddValue(tag, "f", '\xE4'), QStringLiteral("ä")},
        {TBexBinaryBlob::AddValue(tag, "g", QByteArray("\x00\x1F\xF0", 3)),
         QStringLiteral("AABPPA")},
        {TBexBinaryShortString::AddValue(tag, "h", QStringLiteral("Öl")), QStringLiteral("Öl")},
        {TBexBinaryDateTime::AddValue(tag, "i", 45000.0), QStringLiteral("15.03.2023")},
        {TBexBinaryDateTime::AddValue(tag, "k", 45000.75), QStringLiteral("15.03.2023 18:00")},
        {tag.AddAttribute<TBexBinaryAnsiString>("j"), QString()},
    };
    // The attribute "j" was added without a value: it is null, gives empty text and has no round
    // trip to check.
    for (const auto &c : cases) {
        EXPECT_EQ(c.attribute->GetAsText(), c.text) << c.attribute->ItemName().toStdString();
        if (c.attribute->IsNull())
            continue;
        // Parsing the text form gives the value back.
        TBexBinaryTag scratch;
        // ClassType() lets a fresh attribute of the same class be made without knowing that class
        // here.
        TBexBinaryAttribute *copy = scratch.AddAttribute(c.attribute->ClassType(), "x");
        copy->SetAsText(c.text);
        // The round trip compares text, not values, so rounding that keeps the text form, as with
        // 0.1, still passes.
        EXPECT_EQ(copy->GetAsText(), c.text);
    }
    // The date comes back in its own century.
    TBexBinaryDateTime date;
    // "18:00" is 0.75 of a day, which is why the value is 45000 plus 0.75.
    date.SetAsText(QStringLiteral("15.03.2023 18:00"));
    EXPECT_EQ(date.GetValue(), 45000.75);
    TBexBinaryBoolean flag;
    // Each of these spellings, in any case, sets the flag to true; it is reset to false before
    // each one so that a refused text would show.
    for (const char *yes : {"ja", "TRUE", "1", "-1", "wahr"}) {
        flag.SetValue(false);
        flag.SetAsText(QString::fromLatin1(yes));
        EXPECT_TRUE(flag.GetValue()) << yes;
    }
    // Unrecognised text leaves the flag unchanged, still true from the loop above.
    flag.SetAsText(QStringLiteral("vielleicht"));
    EXPECT_TRUE(flag.GetValue());
    // Puts the process-wide default back to the C locale.
    QLocale::setDefault(QLocale::c());
}

namespace {
// Records notifications and the order in which items are freed.
struct Journal {
    // Ids of items that were told about a change to themselves, in the order the notices arrived.
    std::vector<int> changed;
    // Ids in the order their destructors ran.
    std::vector<int> freed;
};

// A collection item that writes its own change notices and its own destruction into a shared
// Journal, so that the order of both can be checked.
class TJournalItem : public TBexCollectionItem {
public:
    TJournalItem(Journal &journal, int id) : FJournal(journal), FId(id) {}
    ~TJournalItem() override { FJournal.freed.push_back(FId); }
    // Only a notice about this very item is recorded. The base call still runs, so the collection
    // goes on receiving notices.
    void NotifyChange(TBexCollectionItem *item) override {
        if (item == this)
            FJournal.changed.push_back(FId);
        TBexCollectionItem::NotifyChange(item);
    }
    int Id() const { return FId; }

private:
    Journal &FJournal;
    int FId;
};

// Counts every notice that reaches the collection, then passes it on to the base class.
class TCountingCollection : public TBexCollection {
public:
    int notified = 0;
    void NotifyChange(TBexCollectionItem *item) override {
        ++notified;
        TBexCollection::NotifyChange(item);
    }
};

// Lists the Ids in the current order; every slot must hold a TJournalItem, because an empty slot
// would be dereferenced as null.
std::vector<int> ids(const TBexCollection &collection) {
    std::vector<int> result;
    for (int i = 0; i < collection.Count(); ++i)
        result.push_back(static_cast<TJournalItem *>(collection.Items(i))->Id());
    return result;
}
} // namespace

// Moving an item notifies, in order, the items shifted by the move and then the moved item. An
// index past the end throws. Ignoring changes stops the notices. Deleting an item takes it out of
// its list. Clear frees the items from last to first.
TEST(BexTree, CollectionMovesNotifiesAndFrees) {
    Journal journal;
    TCountingCollection list;
    for (int id = 0; id < 5; ++id)
        list.Add(std::make_unique<TJournalItem>(journal, id));

    TBexCollectionItem *item = list.Items(1);
    // Moving index 1 to 3 shifts ids 2 and 3 down by one, giving 0 2 3 1 4; they are notified
    // first, then the moved id 1.
    item->SetIndex(3);
    EXPECT_EQ(ids(list), (std::vector<int>{0, 2, 3, 1, 4}));
    EXPECT_EQ(journal.changed, (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(item->GetIndex(), 3);
    try {
        // With five items only 0 to 4 are valid, so 5 must throw EBexError with the message
        // checked below.
        item->SetIndex(5);
        ADD_FAILURE() << "index 5 accepted";
    } catch (const EBexError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Ungültiger Index"));
    }

    // Ignoring changes stops notifications at that item.
    journal.changed.clear();
    const int before = list.notified;
    // While the item ignores changes, Changed() does not reach the collection, so the count stays
    // the same.
    item->IgnoreChange(true);
    item->Changed();
    EXPECT_EQ(list.notified, before);
    item->IgnoreChange(false);
    item->IgnoreChange(false); // stays at 0
    EXPECT_FALSE(item->IsChangeIgnored());
    // With the count back at zero, exactly one notice arrives.
    item->Changed();
    EXPECT_EQ(list.notified, before + 1);

    try {
        (void)item->Compare(*list.Items(0));
        ADD_FAILURE() << "Compare of a plain item answered";
    } catch (const EBexError &error) {
        EXPECT_EQ(error.Message(),
                  QStringLiteral("Die Methode Compare von TBexCollectionItem darf nicht "
                                 "aufgerufen werden!"));
    }

    // Freeing an item removes it from its collection.
    delete list.Items(0);
    EXPECT_EQ(ids(list), (std::vector<int>{2, 3, 1, 4}));
    // The empty slot appended here is skipped when Clear frees the items.
    list.AddEmptySlot();
    journal.freed.clear();
    // Items are freed from last to first: 4, 1, 3, 2.
    list.Clear();
    EXPECT_EQ(journal.freed, (std::vector<int>{4, 1, 3, 2}));
    EXPECT_EQ(list.Count(), 0);
}

// IgnoreChange(true) and IgnoreChange(false) work as a counter per item. Every level raised must
// be undone before notices pass again, and one item's count does not affect another's.
TEST(BexTree, DeeplyNestedIgnoringCountsEveryLevel) {
    // Far more levels than an item holds itself; each level must be undone.
    Journal journal;
    TCountingCollection list;
    TBexCollectionItem *item = list.Add(std::make_unique<TJournalItem>(journal, 0));
    TBexCollectionItem *neighbour = list.Add(std::make_unique<TJournalItem>(journal, 1));
    constexpr int levels = 600;
    // The item gets 600 levels; the neighbour gets one on every even i, so 300.
    for (int i = 0; i < levels; ++i) {
        item->IgnoreChange(true);
        if (i % 2 == 0)
            neighbour->IgnoreChange(true);
    }
    const int before = list.notified;
    // Before each level is undone the item must still be ignoring, and its Changed() must not
    // reach the list.
    for (int i = 0; i < levels; ++i) {
        EXPECT_TRUE(item->IsChangeIgnored()) << "after " << i << " of " << levels << " undone";
        item->Changed();
        item->IgnoreChange(false);
    }
    EXPECT_EQ(list.notified, before);
    EXPECT_FALSE(item->IsChangeIgnored());
    item->Changed();
    EXPECT_EQ(list.notified, before + 1);
    // The other item keeps its own count, and freeing it while it counts is fine.
    EXPECT_TRUE(neighbour->IsChangeIgnored());
    // Undoing 299 of the neighbour's 300 levels still leaves it ignoring; only the last one clears
    // it.
    for (int i = 0; i < levels / 2 - 1; ++i)
        neighbour->IgnoreChange(false);
    EXPECT_TRUE(neighbour->IsChangeIgnored());
    neighbour->IgnoreChange(false);
    EXPECT_FALSE(neighbour->IsChangeIgnored());
    // The neighbour is raised 600 levels again and then deleted while ignoring; it must still
    // leave the list, so one item remains.
    for (int i = 0; i < levels; ++i)
        neighbour->IgnoreChange(true);
    delete neighbour;
    EXPECT_EQ(list.Count(), 1);
}

// Deleting a tag that has child tags and an attribute removes it from its parent, and the sibling
// moves up to index 0.
TEST(BexTree, FreeingATagDetachesItAndItsSubtree) {
    TBexBinaryTag root;
    TBexBinaryTag *a = root.AddTag("A");
    TBexBinaryTag *b = root.AddTag("B");
    a->AddTag("Child")->AddTag("Grandchild");
    TBexBinaryLongint::AddValue(a, "V", 1);
    delete a;
    ASSERT_EQ(root.Count(), 1);
    EXPECT_EQ(root.Tags(0), b);
}

// Tags and attributes taken out of a loaded tree must outlive the tree, may be freed on another
// thread, and must still save exactly like the same items built by hand.
TEST(BexTree, ItemsOfALoadedTreeLiveOnAfterItAndOnOtherThreads) {
    // Enough tags and attributes that the reader's items span many blocks,
    // taken from the heap in several slabs of them.
    constexpr int count = 12000;
    // Each tag gets Number first and Text second, so Text is attribute 1.
    auto fill = [](TBexBinaryTag &tag, int number) {
        TBexBinaryLongint::AddValue(tag, "Number", number);
        TBexBinaryAnsiString::AddValue(tag, "Text", QStringLiteral("Eintrag %1").arg(number));
    };
    TBexBinaryStreamData written;
    for (int i = 0; i < count; ++i)
        fill(*written.AddTag("Item"), i);
    auto loaded = std::make_unique<TBexBinaryStreamData>();
    // The loaded tree is built only from the saved bytes, so its items come from the reader, not
    // from AddTag.
    ASSERT_EQ(loaded->LoadFromBytes(written.SaveToBytes()), TBexLoadResult::Ok);
    ASSERT_EQ(loaded->Count(), count);

    // Tags taken out of the tree (first, last and some between), one attribute
    // moved on its own, one tag freed on another thread, then the tree freed.
    std::vector<std::unique_ptr<TBexBinaryTag>> kept;
    // Indices are taken from the highest down, so each one is still valid when its turn comes.
    // Inserting at the front leaves kept ordered as 0, 1, 777, 9000, count - 1.
    for (int i : {count - 1, 9000, 777, 1, 0}) {
        auto item = loaded->Extract(i);
        kept.emplace(kept.begin(), static_cast<TBexBinaryTag *>(item.release()));
    }
    // kept[2] is tag 777; this takes its Text attribute out on its own.
    std::unique_ptr<TBexCollectionItem> text = kept[2]->Attributes().Extract(1);
    // A list read from the file grows beyond what was read.
    for (int extra = 0; extra < 3; ++extra)
        TBexBinaryLongint::AddValue(*kept[0], "Extra", extra);
    // The tag now at index 5000 is freed on a new thread, and join() finishes that before the tree
    // itself is freed.
    std::unique_ptr<TBexCollectionItem> other = loaded->Extract(5000);
    std::thread([&other] { other.reset(); }).join();
    // The tree goes while the kept tags and the taken attribute still live.
    loaded.reset();

    // expected is built by hand with the same shape as the rebuilt tree, so equal saved bytes show
    // that the kept items lost nothing.
    TBexBinaryStreamData rebuilt;
    TBexBinaryStreamData expected;
    const int numbers[] = {0, 1, 777, 9000, count - 1};
    for (std::size_t k = 0; k < kept.size(); ++k) {
        EXPECT_EQ(kept[k]->ReadInteger("Number", -1), numbers[k]);
        rebuilt.AddChild(std::move(kept[k]));
        fill(*expected.AddTag("Item"), numbers[k]);
    }
    for (int extra = 0; extra < 3; ++extra)
        TBexBinaryLongint::AddValue(*expected.Tags(0), "Extra", extra);
    // Mirrors the Text attribute taken from tag 777.
    expected.Tags(2)->Attributes().Delete(1);
    auto *attribute = static_cast<TBexBinaryAttribute *>(text.release());
    EXPECT_EQ(attribute->GetAsText(), QStringLiteral("Eintrag 777"));
    // The taken attribute is added to the rebuilt root, which is matched by adding Text to
    // expected's root.
    rebuilt.Attributes().Add(std::unique_ptr<TBexBinaryAttribute>(attribute));
    TBexBinaryAnsiString::AddValue(expected, "Text", QStringLiteral("Eintrag 777"));
    EXPECT_EQ(rebuilt.SaveToBytes(), expected.SaveToBytes());
}

// Each step changes the root's child list and checks the names. Empty slots show as "-", and ""
// means an empty list.
TEST(BexTree, ChildListsThroughEveryLengthKeepOrderAndEmptySlots) {
    TBexBinaryTag root;
    // Lists the child names in order, with "-" for an empty slot.
    auto names = [&root] {
        QStringList list;
        for (int i = 0; i < root.Count(); ++i)
            list << (root.Tags(i) ? root.Tags(i)->Name() : QStringLiteral("-"));
        return list.join(u' ');
    };
    // Holds the tag taken out between "taken out" and "put back".
    std::unique_ptr<TBexCollectionItem> taken;
    const struct {
        const char *step;
        std::function<void()> run;
        const char *expected;
    } steps[] = {
        {"one empty slot", [&] { root.SetCount(1); }, "-"},
        {"back to none", [&] { root.SetCount(0); }, ""},
        {"one tag", [&] { root.AddTag("B"); }, "B"},
        {"insert in front", [&] { root.Insert(0, std::make_unique<TBexBinaryTag>("A")); }, "A B"},
        {"delete the first", [&] { root.Delete(0); }, "B"},
        {"empty slot after it", [&] { root.AddEmptySlot(); }, "B -"},
        {"slot dropped", [&] { root.SetCount(1); }, "B"},
        {"taken out", [&] { taken = root.Extract(0); }, ""},
        {"put back", [&] { root.Insert(5, std::move(taken)); }, "B"},
        {"null refused, slot added", [&] { root.Insert(0, nullptr), root.AddEmptySlot(); }, "B -"},
        {"grown",
         [&] {
             // Five tags after "B -" give seven entries. MoveRange(2, 2, 5) then takes C and D
             // out, leaving B - E F G, and puts them back at index 5: B - E F G C D.
             for (const char *name : {"C", "D", "E", "F", "G"})
                 root.AddTag(name);
         },
         "B - C D E F G"},
        {"moved", [&] { root.MoveRange(2, 2, 5); }, "B - E F G C D"},
        {"shrunk", [&] { root.SetCount(2); }, "B -"},
        {"last one deleted", [&] { root.Delete(0), root.Delete(0); }, ""},
    };
    // SCOPED_TRACE names the step in any failure, so a wrong list points to the step that made it.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.run();
        EXPECT_EQ(names(), QString::fromLatin1(step.expected));
    }
}

// Names repeat only after long gaps: tag names cycle every 150, attribute names every 97 and every
// 13. A second load and a resave must reproduce every name and value.
TEST(BexTree, ManyDistinctNamesReadBackExactly) {
    // More names than the reader keeps at hand, alternating, so that names
    // are dropped from its cache and fetched again while the tree holds them.
    TBexBinaryStreamData written;
    for (int i = 0; i < 400; ++i) {
        // Two attributes with different prefixes never clash, so no renaming changes what is read
        // back.
        TBexBinaryTag *tag = written.AddTag(QStringLiteral("Tag%1").arg(i % 150));
        TBexBinaryLongint::AddValue(tag, QStringLiteral("Wert%1").arg(i % 97), i);
        TBexBinaryLongint::AddValue(tag, QStringLiteral("W%1").arg(i % 13), -i);
    }
    const QByteArray bytes = written.SaveToBytes();
    auto loaded = std::make_unique<TBexBinaryStreamData>();
    ASSERT_EQ(loaded->LoadFromBytes(bytes), TBexLoadResult::Ok);
    loaded->Delete(0); // freed while other names are still cached
    TBexBinaryStreamData again;
    // The same bytes are loaded into a second tree while the first is still alive, then the first
    // is freed; the second must not lose any name because of that.
    ASSERT_EQ(again.LoadFromBytes(bytes), TBexLoadResult::Ok);
    loaded.reset();
    ASSERT_EQ(again.Count(), 400);
    for (int i = 0; i < 400; ++i) {
        const TBexBinaryTag *tag = again.Tags(i);
        EXPECT_EQ(tag->Name(), QStringLiteral("Tag%1").arg(i % 150));
        EXPECT_EQ(tag->ReadInteger(QStringLiteral("Wert%1").arg(i % 97), 0), i);
        EXPECT_EQ(tag->ReadInteger(QStringLiteral("W%1").arg(i % 13), 0), -i);
    }
    // Saving again must give exactly the bytes that were read.
    EXPECT_EQ(again.SaveToBytes(), bytes);
}

// Tag and attribute names come back byte for byte even when they differ in only one byte.
TEST(BexTree, NamesDifferingInOneByteStayApart) {
    // Siblings at one depth, and attributes at one position, whose names
    // differ in a single byte (anywhere, at every length the reader tells
    // names apart by): each must come back as written.
    TBexBinaryStreamData written;
    std::vector<QByteArray> names;
    // For each length, the all-'n' name is added once for every position, followed by the form
    // with 'x' at that position. Equal sibling tag names are kept as they are.
    for (int length = 1; length <= 24; ++length)
        for (int at = 0; at < length; ++at) {
            QByteArray name(length, 'n');
            names.push_back(name);
            name[at] = 'x';
            names.push_back(name);
        }
    for (const QByteArray &name : names) {
        TBexBinaryTag *tag = written.AddTag(QLatin1StringView(name));
        // Each tag has one attribute, so no name clash renames it; its value is the name's length.
        TBexBinaryLongint::AddValue(tag, QLatin1StringView(name), name.size());
    }
    const QByteArray bytes = written.SaveToBytes();
    TBexBinaryStreamData loaded;
    ASSERT_EQ(loaded.LoadFromBytes(bytes), TBexLoadResult::Ok);
    ASSERT_EQ(loaded.Count(), static_cast<int>(names.size()));
    for (int i = 0; i < loaded.Count(); ++i) {
        const TBexBinaryTag *tag = loaded.Tags(i);
        // The check uses the raw bytes, so a mixed-up name of the same length is caught.
        EXPECT_EQ(tag->NameBytes(), names[i]) << i;
        ASSERT_EQ(tag->Attributes().Count(), 1);
        EXPECT_EQ(tag->Attributes().Items(0)->ItemNameBytes(), names[i]) << i;
    }
    EXPECT_EQ(loaded.SaveToBytes(), bytes);
}

// After 20000 distinct names are made, names must still be recognised as equal by their bytes, and
// a file that repeats a name within one tag must be read with the later copy renamed.
TEST(BexTree, NamesBeyondTheInternedOnesStillCompareByTheirBytes) {
    // Far more different names than are interned for good: the later ones
    // are counted and freed, each made anew, so equal names may have
    // different buffers and must still be recognised as equal.
    TBexBinaryStreamData filler;
    // Each Fill tag has one attribute, so the 20000 Filler names never clash.
    for (int i = 0; i < 20000; ++i)
        filler.AddTag("Fill")->AddAttribute<TBexBinaryLongint>(
            QLatin1StringView("Filler" + QByteArray::number(i)));
    TBexBinaryStreamData written;
    TBexBinaryTag *tag = written.AddTag("Late");
    TBexBinaryLongint::AddValue(tag, "LateNameA", 1);
    TBexBinaryLongint::AddValue(tag, "LateNameB", 2);
    // The third attribute repeats "LateNameA" and is renamed "_".
    EXPECT_EQ(TBexBinaryLongint::AddValue(tag, "LateNameA", 3)->ItemNameBytes(), "_");
    QByteArray bytes = written.SaveToBytes();
    TBexBinaryStreamData loaded;
    ASSERT_EQ(loaded.LoadFromBytes(bytes), TBexLoadResult::Ok);
    EXPECT_EQ(loaded.SaveToBytes(), bytes);
    // The same name twice in a file: the second one is renamed on reading.
    bytes.replace("LateNameB", "LateNameA");
    ASSERT_EQ(loaded.LoadFromBytes(bytes), TBexLoadResult::Ok);
    const TBexBinaryAttributes &read = loaded.Tags(0)->Attributes();
    ASSERT_EQ(read.Count(), 3);
    // The first keeps its name. The repeat takes "_", which pushes the existing "_" on to "_2".
    EXPECT_EQ(read.Items(0)->ItemNameBytes(), "LateNameA");
    EXPECT_EQ(read.Items(1)->ItemNameBytes(), "_");
    EXPECT_EQ(read.Items(2)->ItemNameBytes(), "_2");
    // The lookup folds ASCII case and reaches the first attribute, value 1.
    EXPECT_EQ(loaded.Tags(0)->ReadInteger("latenamea", 0), 1);

    // The buffers of counted names go with their last user and their
    // numbers are given out again, but never while a name still uses them.
    const TBexName kept(QByteArrayView("Filler19999"));
    filler.Clear();
    std::vector<TBexName> later;
    // 5000 new names are made after that clearing.
    for (int i = 0; i < 5000; ++i)
        later.emplace_back("Other" + QByteArray::number(i));
    // kept must still read and compare as "Filler19999", despite all the new names made since.
    EXPECT_EQ(kept.View(), "Filler19999");
    EXPECT_EQ(kept, TBexName(QByteArrayView("Filler19999")));
    for (int i = 0; i < 5000; i += 999)
        EXPECT_EQ(later[static_cast<std::size_t>(i)].View(), "Other" + QByteArray::number(i));
}

// SetCollection refuses to move a tag into itself or into any tag below it, leaving it where it
// was. Moving a tag up into an ancestor is allowed.
TEST(BexTree, ATagCannotMoveBelowItself) {
    TBexBinaryTag root;
    TBexBinaryTag *a = root.AddTag("A");
    TBexBinaryTag *b = a->AddTag("B");
    TBexBinaryTag *c = b->AddTag("C");
    struct Move {
        TBexBinaryTag *item;
        TBexBinaryTag *into;
        bool moves;
    };
    // Only C into A is a real move; every other case is a tag into itself or into its own
    // descendant.
    for (const Move &move : {Move{a, c, false}, Move{b, c, false}, Move{c, c, false},
                             Move{a, a, false}, Move{c, a, true}}) {
        // The collection before the call is saved so that a refused move can be checked as leaving
        // it unchanged.
        TBexCollection *before = move.item->Collection();
        move.item->SetCollection(move.into);
        EXPECT_EQ(move.item->Collection(), move.moves ? move.into : before)
            << move.item->Name().toStdString() << " into " << move.into->Name().toStdString();
    }
    EXPECT_EQ(a->Count(), 2); // B, and C moved up
    EXPECT_EQ(b->Count(), 0);
}
