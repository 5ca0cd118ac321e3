#include "species/dbsearch.h"
#include "support/fakeuserdialogs.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

QString *fishField(TFishDBitem &r, int field) {
    QString *fields[] = {&r.LatName, &r.ComName, &r.LatFam, &r.ComFam, &r.Synonym, &r.Origin,
                         &r.Sex,     &r.Food,    &r.Breed,  &r.Social, &r.Keep,    &r.Comments};
    return fields[field];
}

QString *plantField(TPlantDBitem &r, int field) {
    QString *fields[] = {&r.LatName, &r.ComName,     &r.DennerleNr, &r.Origin,  &r.Features,
                         &r.Growth,  &r.Propagation, &r.Culture,    &r.Comments};
    return fields[field];
}

const LengthConversion centimetres = [](double v) { return v; };
const LengthConversion inches = [](double v) { return v * 2.54; };

} // namespace

TEST(SpeciesSearch, FullTextUpperCasesOnlyAToZ) {
    TFishDBitem buntbarsch;
    buntbarsch.ComName = "Buntbarsch";
    TFishDBitem echte;
    echte.ComFam = "Echte Barsche";
    TFishDBitem umlaut;
    umlaut.Origin = QString::fromUtf8("ÄGYPTEN");

    struct Case {
        QString text;
        const TFishDBitem *item;
        bool match;
    };
    const Case cases[] = {
        {"barsch", &buntbarsch, true},
        {"BARSCH", &buntbarsch, true},
        {"bArScH", &echte, true},
        {"barsch", &umlaut, false},
        {QString::fromUtf8("ä"), &umlaut, false},
        {QString::fromUtf8("Ä"), &umlaut, true},
        {QString::fromUtf8("ägypten"), &umlaut, false},
        {"", &buntbarsch, false},
        {"", &umlaut, false},
    };
    for (const auto &c : cases) {
        FishTextQuery q;
        q.text = c.text;
        EXPECT_EQ(MatchesText(*c.item, q), c.match) << c.text.toStdString();
    }
}

TEST(SpeciesSearch, FullTextSearchesExactlyTheChosenFields) {
    for (int field = 0; field < FishTextFieldCount; ++field) {
        TFishDBitem r;
        *fishField(r, field) = "xx Marker xx";
        FishTextQuery only;
        only.text = "marker";
        only.fields.fill(false);
        only.fields[field] = true;
        EXPECT_TRUE(MatchesText(r, only)) << "fish field " << field;
        FishTextQuery allOthers;
        allOthers.text = "marker";
        allOthers.fields[field] = false;
        EXPECT_FALSE(MatchesText(r, allOthers)) << "fish field " << field;
    }
    for (int field = 0; field < PlantTextFieldCount; ++field) {
        TPlantDBitem r;
        *plantField(r, field) = "Marker";
        PlantTextQuery only;
        only.text = "MARKER";
        only.fields.fill(false);
        only.fields[field] = true;
        EXPECT_TRUE(MatchesText(r, only)) << "plant field " << field;
        PlantTextQuery allOthers;
        allOthers.text = "MARKER";
        allOthers.fields[field] = false;
        EXPECT_FALSE(MatchesText(r, allOthers)) << "plant field " << field;
    }
    // Subfamilies, category and picture are never searched.
    TFishDBitem hidden;
    hidden.LatSubFam = hidden.ComSubFam = hidden.Category = hidden.Picture = "Marker";
    FishTextQuery all;
    all.text = "marker";
    EXPECT_FALSE(MatchesText(hidden, all));
    TPlantDBitem plant;
    plant.Height = plant.Picture = "Marker";
    PlantTextQuery plantAll;
    plantAll.text = "marker";
    EXPECT_FALSE(MatchesText(plant, plantAll));
}

TEST(SpeciesSearch, FishParameters) {
    TFishDBitem r;
    r.pHMin = 6;
    r.pHMax = 8;
    r.TempMin = 22;
    r.TempMax = 26;
    r.GHMin = 5;
    r.GHMax = 15;
    r.Length = 4;
    r.MinTankLength = 60;
    r.DiffLevel = 2;
    r.RegionTop = true;
    r.Swarm = true;

    struct Case {
        const char *what;
        std::function<void(FishParameterQuery &)> set;
        const LengthConversion *units;
        bool match;
    };
    const Case cases[] = {
        {"defaults", [](FishParameterQuery &) {}, &centimetres, true},
        {"pH 5 to 9",
         [](FishParameterQuery &q) {
             q.grid[0] = {"5", "9"};
         },
         &centimetres, true},
        {"pH 6.5 to 9",
         [](FishParameterQuery &q) {
             q.grid[0] = {"6.5", "9"};
         },
         &centimetres, false},
        {"pH 6 to 7.9",
         [](FishParameterQuery &q) {
             q.grid[0] = {"6", "7.9"};
         },
         &centimetres, false},
        {"Temp 22 to 26",
         [](FishParameterQuery &q) {
             q.grid[1] = {"22", "26"};
         },
         &centimetres, true},
        {"Temp in Fahrenheit is not converted",
         [](FishParameterQuery &q) {
             q.grid[1] = {"71", "79"};
         },
         &centimetres, false},
        {"GH 6 to 99",
         [](FishParameterQuery &q) {
             q.grid[2] = {"6", "99"};
         },
         &centimetres, false},
        {"fish length 1 to 2 inch",
         [](FishParameterQuery &q) {
             q.lengthChecked = true;
             q.lengthFrom = 1;
             q.lengthTo = 2;
         },
         &inches, true},
        {"fish length 1 to 2 cm",
         [](FishParameterQuery &q) {
             q.lengthChecked = true;
             q.lengthFrom = 1;
             q.lengthTo = 2;
         },
         &centimetres, false},
        {"unchecked length bounds are ignored",
         [](FishParameterQuery &q) {
             q.lengthFrom = 1;
             q.lengthTo = 2;
         },
         &centimetres, true},
        {"tank 24 to 30 inch",
         [](FishParameterQuery &q) {
             q.minTankLengthChecked = true;
             q.minTankLengthFrom = 23;
             q.minTankLengthTo = 30;
         },
         &inches, true},
        {"tank 70 to 100 cm",
         [](FishParameterQuery &q) {
             q.minTankLengthChecked = true;
             q.minTankLengthFrom = 70;
             q.minTankLengthTo = 100;
         },
         &centimetres, false},
        {"difficulty 2 to 2",
         [](FishParameterQuery &q) {
             q.diffLevelChecked = true;
             q.diffLevelFrom = q.diffLevelTo = 2;
         },
         &inches, true},
        {"difficulty 3 to 5",
         [](FishParameterQuery &q) {
             q.diffLevelChecked = true;
             q.diffLevelFrom = 3;
             q.diffLevelTo = 5;
         },
         &centimetres, false},
        {"top and shoal",
         [](FishParameterQuery &q) {
             q.top = true;
             q.swarm = true;
         },
         &centimetres, true},
        {"top and pair",
         [](FishParameterQuery &q) {
             q.top = true;
             q.pair = true;
         },
         &centimetres, false},
        {"middle", [](FishParameterQuery &q) { q.middle = true; }, &centimetres, false},
        {"bottom", [](FishParameterQuery &q) { q.bottom = true; }, &centimetres, false},
        {"single", [](FishParameterQuery &q) { q.single = true; }, &centimetres, false},
    };
    for (const auto &c : cases) {
        FishParameterQuery q;
        c.set(q);
        const auto criteria = ToCriteria(q, *c.units, QLocale::c());
        ASSERT_TRUE(criteria) << c.what;
        EXPECT_EQ(MatchesParameters(r, *criteria), c.match) << c.what;
    }
}

TEST(SpeciesSearch, GridBoundsMeetStoredValuesOfTheSameNumber) {
    TFishDBitem r;
    r.pHMin = 7.2f;
    r.pHMax = 7.2f;
    FishParameterQuery q;
    q.grid[0] = {"7,2", "7,2"};
    const auto criteria = ToCriteria(q, centimetres, QLocale(QLocale::German));
    ASSERT_TRUE(criteria);
    EXPECT_TRUE(MatchesParameters(r, *criteria));
}

TEST(SpeciesSearch, PlantParameters) {
    TPlantDBitem r;
    r.PlantKind = 1;
    r.PlantPlace = 2;
    r.pHMin = 6;
    r.pHMax = 7;
    r.KHMin = 2;
    r.KHMax = 10;
    r.LightMin = 0.3f;
    r.LightMax = 0.6f;
    struct Case {
        const char *what;
        std::function<void(PlantParameterQuery &)> set;
        bool match;
    };
    const Case cases[] = {
        {"defaults", [](PlantParameterQuery &) {}, true},
        {"solitary", [](PlantParameterQuery &q) { q.solitair = true; }, true},
        {"solitary and front",
         [](PlantParameterQuery &q) {
             q.solitair = true;
             q.front = true;
         },
         true},
        {"solitary and group",
         [](PlantParameterQuery &q) {
             q.solitair = true;
             q.group = true;
         },
         false},
        {"floating", [](PlantParameterQuery &q) { q.swim = true; }, false},
        {"back", [](PlantParameterQuery &q) { q.back = true; }, false},
        {"middle", [](PlantParameterQuery &q) { q.middle = true; }, false},
        {"KH 3 to 99",
         [](PlantParameterQuery &q) {
             q.grid[2] = {"3", "99"};
         },
         false},
        {"light 0.3 to 0.6",
         [](PlantParameterQuery &q) {
             q.grid[4] = {"0.3", "0.6"};
         },
         true},
        {"light 0 to 0.5",
         [](PlantParameterQuery &q) {
             q.grid[4] = {"0", "0.5"};
         },
         false},
    };
    for (const auto &c : cases) {
        PlantParameterQuery q;
        c.set(q);
        const auto criteria = ToCriteria(q, QLocale::c());
        ASSERT_TRUE(criteria) << c.what;
        EXPECT_EQ(MatchesParameters(r, *criteria), c.match) << c.what;
    }
}

TEST(SpeciesSearch, RunsListPositionsOrEverythingWithAMessage) {
    TInvertDB db;
    const char *names[] = {"Neocaridina davidi", "Caridina multidentata", "Neritina pulligera",
                           "Caridina logemanni"};
    for (const char *n : names)
        db.Add().LatName = n;
    db[1].TempMax = 120; // outside the default grid

    test::FakeUserDialogs dialogs;
    FishTextQuery text;
    text.text = "caridina";
    SearchOutcome found = RunTextSearch(db, text);
    EXPECT_TRUE(found.found);
    EXPECT_EQ(found.rows, (QList<int>{0, 1, 3}));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    found = RunParameterSearch(db, FishParameterQuery(), centimetres, QLocale::c());
    EXPECT_EQ(found.rows, (QList<int>{0, 2, 3}));

    text.fields.fill(false);
    found = RunTextSearch(db, text);
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.rows, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialogs.texts(), QStringList{"Keine Einträge gefunden"});

    dialogs.clear();
    FishParameterQuery wrong;
    wrong.grid[1].max = "9x";
    found = RunParameterSearch(db, wrong, centimetres, QLocale::c());
    EXPECT_FALSE(found.found);
    EXPECT_EQ(found.rows, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Eingabe bei Wasserwerten ist falsch", "Keine Einträge gefunden"}));

    TPlantDB plants;
    plants.Add().PlantKind = 2;
    plants.Add().PlantKind = 1;
    dialogs.clear();
    PlantParameterQuery solitary;
    solitary.solitair = true;
    EXPECT_EQ(RunParameterSearch(plants, solitary, QLocale::c()).rows, QList<int>{1});
    PlantParameterQuery empty;
    empty.grid[0].min = "";
    EXPECT_FALSE(RunParameterSearch(plants, empty, QLocale::c()).found);
    EXPECT_EQ(dialogs.texts(),
              (QStringList{"Eingabe bei Wasserwerten ist falsch", "Keine Einträge gefunden"}));
}
