/*
 * Tests SettingsDraft, the editable text copy of TSettings behind the options dialog, under a
 * German locale so numbers use a decimal comma. Most tests fill a TSettings, copy it into a draft
 * with Fill, change draft fields as the dialog would, and write back with Store. They then compare
 * single fields, or every stored value at once through the serialized bytes from storedBytes.
 * Further tests cover the free helpers for new ids, number repair, unit presets and symbol
 * entries, and StoreProgramSettings, which stores the draft, writes the settings file and signals
 * settingsNotifier.
 */
#include "app/installation.h"
#include "app/processvalues.h"
#include "document/tankitems.h"
#include "operations/settingsoperations.h"
#include "settings/settings.h"
#include "settings/settingsdraft.h"
#include "settings/settingsnotifier.h"
#include "storage/bexbinarystreamdata.h"
#include "support/failingdevice.h"
#include "support/fakeuserdialogs.h"
#include "support/testenvironment.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace korvane {
namespace {

// Serializes the settings through their own tag writer into memory, so two settings can be
// compared value for value by comparing the returned bytes.
QByteArray storedBytes(const TSettings &settings) {
    TBexBinaryStreamData stream;
    settings.WriteToTag(stream);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stream.SaveToDevice(&buffer);
    return bytes;
}

class SettingsDraftTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Paths come first so that processValues() points at the temporary installation the
        // fixture owns.
        installation::setupPaths();
        // The previous default locale is kept so that TearDown can restore it and other tests do
        // not inherit German number formatting.
        m_previousLocale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override { QLocale::setDefault(m_previousLocale); }

    // Settings with values that the dialog's texts cannot show exactly.
    static void fillOddValues(TSettings &s) {
        s.PreviewDays = 7;
        s.EPrice = 0.2345;
        s.WPrice = 3.999;
        s.ContriFName = QStringLiteral("Anna");
        s.spmargintop = 2.5f;
        s.CheckLIGHT = false;
        for (int i = 0; i < MeasurementSlotCount; ++i) {
            MeasurementDefinition &m = s.MSettings.at(static_cast<std::size_t>(i));
            // The kinds cycle through -1..15: i = 0 gives -1, i = 16 gives 15, i = 17 gives -1
            // again.
            m.kind = i % 17 - 1; // includes -1 (no kind)
            m.Caption = QStringLiteral("Wert %1").arg(i);
            m.UnitCaption = QStringLiteral("mg/l");
            // Thirds such as 1/3 have no exact decimal text, so a draft that only rewrote ranges
            // from its texts would change them.
            m.Minvalue = i / 3.0L;
            m.Maxvalue = 0.12345L + i;
            m.Color = i % 5 == 0 ? 0xFF00000Fu : static_cast<std::uint32_t>(0x010203 * i);
        }
        // Recomputes the unit texts from the unit fields so the loop below can copy them.
        s.UpdateUnitTexts();
        // Temperature and hardness kinds carry the unit texts.
        for (MeasurementDefinition &m : s.MSettings)
            if (m.kind >= 1 && m.kind <= 3)
                m.UnitCaption = m.kind == 1   ? s.TempUnitText
                                : m.kind == 2 ? s.KHUnitText
                                              : s.GHUnitText;
        // Ids 0 to 16 stand for the standard event kinds, as in the form tests.
        for (int id = 0; id <= 16; ++id)
            s.ESettings->Add().EventIndex = id;
        s.CostAccounts->Add().AccountIndex = 3;
        s.Paths = {QStringLiteral("/Data/Tanks")};
    }

    test::TempInstallation home;
    QLocale m_previousLocale;
};

TEST_F(SettingsDraftTest, UntouchedDraftStoresEveryValueUnchanged) {
    TSettings settings;
    fillOddValues(settings);
    // Taken before the draft exists, so any value that Fill and Store alter shows up as a byte
    // difference.
    const QByteArray before = storedBytes(settings);
    const auto slotsBefore = settings.MSettings;

    SettingsDraft draft;
    draft.Fill(settings);
    EXPECT_EQ(draft.Rows[0].kind, -1);
    // The row text is rounded and uses the locale's comma, yet the untouched Store below still has
    // to keep the full 0 value and kind -1.
    EXPECT_TRUE(draft.Rows[0].Min.startsWith(QStringLiteral("0,000")));
    draft.Store(settings);

    // Slots are compared one by one first so a failure names the slot index before the whole-file
    // comparison.
    for (int i = 0; i < MeasurementSlotCount; ++i)
        EXPECT_TRUE(settings.MSettings.at(std::size_t(i)) == slotsBefore.at(std::size_t(i))) << i;
    // Ranges, prices and colours keep every digit; kind -1 stays -1.
    EXPECT_EQ(storedBytes(settings), before);
}

TEST_F(SettingsDraftTest, StoreAppliesUnitsKindsAndEditedNumbers) {
    TSettings settings;
    fillOddValues(settings);
    settings.MSettings[1].kind = 1; // temperature
    settings.MSettings[1].Minvalue = 24;
    settings.MSettings[2].kind = 2; // KH
    settings.MSettings[3].kind = 3; // GH
    // Kinds outside 1 to 3 keep whatever unit caption the row holds, here the edited text.
    settings.MSettings[4].kind = 9; // nitrate keeps its own unit

    SettingsDraft draft;
    draft.Fill(settings);
    // HardnessUnit is then changed on its own, so KH and GH captions follow the edited unit choice
    // and not only the preset.
    draft.Units = PresetUnits(UnitPreset::American);
    draft.Units.HardnessUnit = 1;
    draft.Rows[4].Unit = QStringLiteral("ppm?");
    draft.Rows[5].Min = QStringLiteral("12,5");
    // Text that is no number is stored as 0, as the Maxvalue check below expects.
    draft.Rows[5].Max = QStringLiteral("kein Wert");
    draft.Rows[6].kind = 13;
    draft.EPrice = QStringLiteral("0,30");
    draft.PreviewDays = QStringLiteral("10");
    draft.Paths = {QStringLiteral("/other")};
    draft.Store(settings);

    EXPECT_EQ(settings.TempUnit, 1);
    // Kind 1 takes the temperature unit text, so the American temperature unit puts that text into
    // the caption of slot 1.
    EXPECT_EQ(settings.MSettings[1].UnitCaption, QStringLiteral("°F"));
    // Ranges are not converted with the units.
    EXPECT_EQ(settings.MSettings[1].Minvalue, 24);
    EXPECT_EQ(settings.MSettings[2].UnitCaption, QStringLiteral("ppm"));
    EXPECT_EQ(settings.MSettings[3].UnitCaption, QStringLiteral("ppm"));
    EXPECT_EQ(settings.MSettings[4].UnitCaption, QStringLiteral("ppm?"));
    EXPECT_EQ(settings.MSettings[5].Minvalue, 12.5L);
    EXPECT_EQ(settings.MSettings[5].Maxvalue, 0);
    EXPECT_EQ(settings.MSettings[6].kind, 13);
    EXPECT_DOUBLE_EQ(settings.EPrice, 0.30);
    // WPrice was not edited in the draft, so its three decimals have to come back unrounded.
    EXPECT_DOUBLE_EQ(settings.WPrice, 3.999);
    EXPECT_EQ(settings.PreviewDays, 10);
    // The volume text follows the American preset although only the hardness unit was set
    // separately.
    EXPECT_EQ(settings.VolumeUnitText, QStringLiteral("Gal"));
    EXPECT_EQ(settings.Paths, QStringList{QStringLiteral("/other")});
    // What the dialog does not show stays.
    EXPECT_EQ(settings.ContriFName, QStringLiteral("Anna"));
    EXPECT_EQ(settings.spmargintop, 2.5f);
    EXPECT_FALSE(settings.CheckLIGHT);
}

TEST_F(SettingsDraftTest, PresetsSetTheFourUnits) {
    // Each preset maps to a fixed UnitChoice of four values; British and American differ only in
    // the second.
    const std::tuple<UnitPreset, UnitChoice> cases[] = {
        {UnitPreset::Metric, {0, 0, 0, 0}},
        {UnitPreset::British, {1, 2, 1, 0}},
        {UnitPreset::American, {1, 1, 1, 0}},
    };
    for (const auto &[preset, units] : cases)
        EXPECT_EQ(PresetUnits(preset), units);
}

TEST_F(SettingsDraftTest, NewIdsNeverTakeAnIdInUse) {
    TSettings settings;
    // All three counters start at 100 so the cases below can tell whether a new id comes from the
    // counter or from an id already in use.
    settings.UserEventIndex = 100;
    settings.CostAccountIndex = 100;
    settings.EventimagesIndex = 100;
    for (int id = 0; id <= 16; ++id)
        settings.ESettings->Add().EventIndex = id;
    settings.ESettings->Add().EventIndex = 150; // written by an older counter
    settings.Imagelist->Add().ImageIndex = 120;

    SettingsDraft draft;
    draft.Fill(settings);
    TUsereventItem kind;
    kind.Caption = QStringLiteral("Düngung Eisen");
    // The highest event id in use is 150, above the counter of 100, so the first new kind gets 151
    // and the second 152.
    EXPECT_EQ(draft.AddKind(kind).EventIndex, 151);
    EXPECT_EQ(draft.AddKind(kind).EventIndex, 152);
    // The draft's counter follows the ids handed out, so a later Store keeps them from being
    // reused.
    EXPECT_EQ(draft.Lists.UserEventIndex, 152);
    // The picture editor hands out counter + 1.
    EXPECT_EQ(draft.Lists.EventimagesIndex, 120);

    // Two new accounts in a row: counter + 1 and counter + 3.
    const std::int32_t first = draft.ProposeAccountNumber();
    EXPECT_EQ(first, 101);
    // The account is added with the proposed number; the proposal is not reserved until AddAccount
    // is called.
    draft.AddAccount(QStringLiteral("Futter"), QString(), first);
    EXPECT_EQ(draft.ProposeAccountNumber(), 103);
    // An account entered with a larger number moves the proposals past it.
    draft.AddAccount(QStringLiteral("Licht"), QString(), 500);
    EXPECT_EQ(draft.ProposeAccountNumber(), 501);
    // The draft starts with no accounts, so the one added first sits at position 0 and is not yet
    // marked in use.
    const TCostAccountItem &added = draft.Lists.CostAccounts->Items(0);
    EXPECT_EQ(added.Caption, QStringLiteral("Futter"));
    EXPECT_FALSE(added.Inuse);

    // The larger of counter and highest id plus one: max(100, 20) + 1 = 101 and max(100, 250) + 1
    // = 251.
    EXPECT_EQ(NextFreeId(100, 20), 101);
    EXPECT_EQ(NextFreeId(100, 250), 251);
}

TEST_F(SettingsDraftTest, AccountNumbersAreCheckedAgainstTheWorkingList) {
    TSettings settings;
    // Accounts 0 and 7 end up at positions 1 and 2 of the draft, after the account the fixture's
    // CostAccounts already holds is not cleared; the editing checks below pass those positions.
    settings.CostAccounts->Add().AccountIndex = 0;
    settings.CostAccounts->Add().AccountIndex = 7;
    SettingsDraft draft;
    draft.Fill(settings);
    draft.AddAccount(QStringLiteral("Neu"), QString(), 101);

    EXPECT_TRUE(draft.AccountNumberTaken(7));
    // An account added in this session counts as well.
    EXPECT_TRUE(draft.AccountNumberTaken(101));
    EXPECT_FALSE(draft.AccountNumberTaken(8));
    // Editing: the account itself keeps its number, another's is refused.
    EXPECT_FALSE(draft.AccountNumberTaken(7, 1));
    EXPECT_TRUE(draft.AccountNumberTaken(7, 2));

    // Fill is called again so the draft sees the in-use flag; an account in use gets the longer
    // warning.
    settings.CostAccounts->Items(1).Inuse = true;
    draft.Fill(settings);
    EXPECT_TRUE(draft.AccountDeleteQuestion(1).startsWith(
        QStringLiteral("Soll dieses Konto wirklich gelöscht werden?\r\nBitte bedenken Sie")));
    EXPECT_EQ(draft.AccountDeleteQuestion(0), QStringLiteral("Soll dieses Konto gelöscht werden?"));
}

TEST_F(SettingsDraftTest, SearchFoldersKeepTheirSpellingAndAreListedOnce) {
    // A real folder and a symbolic link to it, so AddPath has to compare resolved folders and not
    // only texts.
    QDir(home.folder()).mkpath(QStringLiteral("Tanks/Wohnzimmer"));
    const QString folder = home.path(QStringLiteral("Tanks/Wohnzimmer"));
    ASSERT_TRUE(QFile::link(folder, home.path(QStringLiteral("Verweis"))));

    SettingsDraft draft;
    EXPECT_TRUE(draft.AddPath(folder));
    // A trailing slash, a detour through .. and the link all name the folder already listed, so
    // each is refused; an empty path is refused too.
    EXPECT_FALSE(draft.AddPath(folder + QStringLiteral("/")));
    EXPECT_FALSE(draft.AddPath(home.path(QStringLiteral("Tanks/../Tanks/Wohnzimmer"))));
    EXPECT_FALSE(draft.AddPath(home.path(QStringLiteral("Verweis"))));
    EXPECT_FALSE(draft.AddPath(QString()));
    // Another case is another folder here.
    EXPECT_TRUE(draft.AddPath(home.path(QStringLiteral("tanks/wohnzimmer"))));
    // The list holds the texts as they were passed in, not the resolved forms.
    EXPECT_EQ(draft.Paths, (QStringList{folder, home.path(QStringLiteral("tanks/wohnzimmer"))}));
}

TEST_F(SettingsDraftTest, RangeTextsThatAreNoNumberBecomeZero) {
    const std::pair<const char *, const char *> cases[] = {
        {"", "0,00"}, {"  ", "0,00"},     {"abc", "0,00"},   {"1,5", "1,5"},
        {"-2", "-2"}, {"7,250", "7,250"}, {"1.5.2", "0,00"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(RepairedNumberText(QString::fromUtf8(text)), QString::fromUtf8(expected)) << text;
}

TEST_F(SettingsDraftTest, SymbolEntriesMapToTheKindsImageIndex) {
    TKVNImageList symbols;
    symbols.Add().ImageIndex = 105;
    symbols.Add().ImageIndex = 109;
    const std::tuple<std::int32_t, std::optional<int>> toEntry[] = {
        {0, 0}, {16, 16}, {105, 17}, {109, 18}, {107, std::nullopt}, {-1, std::nullopt}};
    for (const auto &[index, entry] : toEntry)
        EXPECT_EQ(SymbolEntryOf(index, symbols), entry) << index;
    const std::pair<int, std::int32_t> toIndex[] = {
        {-1, -1}, {5, 5}, {17, 105}, {18, 109}, {19, -1}};
    for (const auto &[entry, index] : toIndex)
        EXPECT_EQ(EventImageIndexOfEntry(entry, symbols), index) << entry;
}

TEST_F(SettingsDraftTest, StoringSavesTheFileAndTellsTheViews) {
    TSettings settings;
    fillOddValues(settings);
    SettingsDraft draft;
    draft.Fill(settings);
    draft.Units = PresetUnits(UnitPreset::British);
    // The spy counts changed signals across both saves below.
    QSignalSpy told(&settingsNotifier(), &TSettingsNotifier::changed);
    QDir().mkpath(processValues().DataFolder);
    const QString file = processValues().SettingsFileName;

    // A successful store writes the file and emits the change signal once.
    EXPECT_EQ(StoreProgramSettings(draft, settings, file), SaveResult::Saved);
    EXPECT_EQ(told.count(), 1);
    TSettings loaded;
    ASSERT_EQ(loaded.LoadFromFile(file), LoadResult::Loaded);
    EXPECT_EQ(loaded.VolUnit, 2);
    // The reloaded file must match the settings in memory value for value.
    EXPECT_EQ(storedBytes(loaded), storedBytes(settings));

    // A failed write is reported, the old file stays, and the views still
    // follow the settings now in effect.
    test::FakeUserDialogs dialogs;
    const QByteArray old = test::fileBytes(file);
    draft.Units = PresetUnits(UnitPreset::Metric);
    {
        // Writes to the settings file fail while this object lives, so the save below has to
        // report a failure.
        test::FailingWrites failing(file, 10);
        EXPECT_EQ(StoreProgramSettings(draft, settings, file), SaveResult::Failed);
    }
    EXPECT_EQ(told.count(), 2);
    // The draft's metric units are applied to the settings in memory although the file could not
    // be written.
    EXPECT_EQ(settings.VolUnit, 0);
    EXPECT_EQ(test::fileBytes(file), old);
    // Exactly one message is shown, and the file on disk keeps its previous bytes.
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QStringLiteral("Das Speichern schlug fehl!")));
}

} // namespace
} // namespace korvane
