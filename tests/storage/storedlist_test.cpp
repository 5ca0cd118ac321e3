// Stored record lists: order, item tag names and ownership.
#include "storage/storedlist.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {
int liveRecords = 0;

struct TSampleItem {
    TSampleItem() { ++liveRecords; }
    TSampleItem(const TSampleItem &other) : Value(other.Value), Text(other.Text) { ++liveRecords; }
    ~TSampleItem() { --liveRecords; }
    qint64 Value = -1; // creation value
    QString Text;
    void WriteToTag(TBexBinaryTag &tag) const {
        TBexBinaryLongint::AddValue(tag, "Value", static_cast<qint32>(Value));
        TBexBinaryAnsiString::AddValue(tag, "Text", Text);
    }
    void ReadFromTag(const TBexBinaryTag &tag) {
        Value = tag.ReadInteger("value", Value);
        Text = tag.ReadString("TEXT", Text);
    }
};

class TSampleList : public TStoredList<TSampleItem, "SampleItem"> {};

TSampleItem &add(TSampleList &list, qint64 value, const QString &text = {}) {
    TSampleItem &item = list.Add();
    item.Value = value;
    item.Text = text;
    return item;
}
} // namespace

TEST(StoredList, WritesAndReadsInOrder) {
    TSampleList list;
    for (int i = 0; i < 5; ++i)
        add(list, i * 10, QStringLiteral("n%1").arg(i));
    TBexBinaryTag owner;
    list.WriteToChild(owner, "Sampledata");
    const TBexBinaryTag *child = owner.FindTag("Sampledata");
    ASSERT_NE(child, nullptr);
    ASSERT_EQ(child->Count(), 5);
    EXPECT_EQ(child->Tags(0)->Name(), QStringLiteral("SampleItem"));

    TSampleList copy;
    ASSERT_TRUE(copy.ReadFromChild(owner, "SAMPLEDATA"));
    ASSERT_EQ(copy.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(copy[i].Value, i * 10);
        EXPECT_EQ(copy[i].Text, QStringLiteral("n%1").arg(i));
    }
    // No such child: the list stays as it was.
    EXPECT_FALSE(copy.ReadFromChild(owner, "Missing"));
    EXPECT_EQ(copy.Count(), 5);
}

TEST(StoredList, ReadsOnlyItsItemTagIgnoringAsciiCase) {
    TBexBinaryTag tag;
    TBexBinaryLongint::AddValue(tag.AddTag("sampleitem"), "Value", 1);
    tag.AddTag("OtherItem");
    TBexBinaryLongint::AddValue(tag.AddTag("SAMPLEITEM"), "Value", 2);
    tag.AddTag("SampleItem"); // no attributes: creation values stay
    TSampleList list;
    add(list, 99);
    add(list, 98);
    const int before = liveRecords;
    list.ReadFromTag(tag);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list[0].Value, 1);
    EXPECT_EQ(list[1].Value, 2);
    EXPECT_EQ(list[2].Value, -1);
    EXPECT_EQ(liveRecords, before + 1); // the two old records were freed

    TBexBinaryTag others;
    others.AddTag("EventItem");
    list.ReadFromTag(others);
    EXPECT_EQ(list.Count(), 0);
}

TEST(StoredList, OwnsAndCopiesRecords) {
    const int before = liveRecords;
    {
        TSampleList list;
        add(list, 1);
        add(list, 2);
        add(list, 3);
        list.Move(0, 2);
        EXPECT_EQ(list[0].Value, 2);
        EXPECT_EQ(list[2].Value, 1);
        list.Delete(1);
        EXPECT_EQ(liveRecords, before + 2);
        std::unique_ptr<TSampleItem> taken = list.Extract(0);
        EXPECT_EQ(taken->Value, 2);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_THROW(list.Delete(5), std::out_of_range);

        TSampleList copy;
        copy.AssignRecords(list);
        ASSERT_EQ(copy.Count(), 1);
        EXPECT_NE(&copy[0], &list[0]);
        EXPECT_EQ(copy[0].Value, 1);
    }
    EXPECT_EQ(liveRecords, before);
}
